#pragma once
// Decides whether the app draws a frame: at once when anything but scenery changed, and when only
// scenery (ambient items) changed, once its period has passed since the last presented frame.
#include "engine/render/FrameSignature.h"

class RedrawPacer {
public:
    explicit RedrawPacer(double ambientPeriodSeconds) : ambientPeriod_(ambientPeriodSeconds) {}

    // Whether the frame whose signature is `now` should be drawn at `seconds`; `forced` draws anyway
    // (a capture, an exposed window). A frame drawn is recorded as the one on screen.
    bool Decide(engine::FrameSignature::Parts now, double seconds, bool forced);
    // Seconds until the scenery's pending change is due, or a negative value when none is pending.
    double AmbientDueIn(double seconds) const;

    double ambientPeriod() const { return ambientPeriod_; }

private:
    double ambientPeriod_;
    bool presented_ = false;
    engine::FrameSignature::Parts shown_;
    double shownAt_ = 0;
    bool ambientPending_ = false;
};
