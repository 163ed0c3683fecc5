#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void Image::SetGray(bool on) {
    if (on == gray()) return;
    if (on) {
        if (!sprite_.empty()) sprite_ += kGraySuffix;
    } else {
        sprite_.resize(sprite_.size() - kGraySuffix.size());
    }
}

void Image::SetFillAmount(float amount) {
    // A fill tween may overshoot with its ease, and a NaN must never reach the drawing.
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

}  // namespace engine
