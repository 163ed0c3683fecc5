#pragma once
// The easing curves of tweens: the standard Penner set, each mapping progress 0..1 onto 0..1 with the
// end points landing exactly on 0 and 1 (the Back and Elastic curves overshoot in between).
#include <string_view>

namespace engine {

// Every tween eases with OutQuad unless told otherwise (kDefaultEase).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress at t; t is held within 0..1, and 0 and 1 map exactly onto 0 and 1.
float Evaluate(Ease ease, float t);

// The ease's name as written above ("OutQuad"), for logs and test messages.
std::string_view EaseName(Ease ease);

}  // namespace engine
