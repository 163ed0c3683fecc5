/*
 * Compares each frame's signature with the last one drawn; AmbientDueIn reports on the change that
 * the latest Decide held back.
 */
#include "app/RedrawPacer.h"

bool RedrawPacer::Decide(engine::FrameSignature::Parts now, double seconds, bool forced) {
    const bool ambientChanged = presented_ && now.ambient != shown_.ambient;
    const bool draw = forced || !presented_ || now.steady != shown_.steady ||
                      (ambientChanged && seconds - shownAt_ >= ambientPeriod_);
    ambientPending_ = ambientChanged && !draw;
    if (draw) {
        presented_ = true;
        shown_ = now;
        shownAt_ = seconds;
    }
    return draw;
}

double RedrawPacer::AmbientDueIn(double seconds) const {
    if (!ambientPending_) return -1;
    // Shown at 10.0 with a period of 0.5, asking at 10.2 gives 0.3. Overdue gives 0, because a
    // negative answer means nothing is pending.
    const double left = shownAt_ + ambientPeriod_ - seconds;
    return left > 0 ? left : 0;
}
