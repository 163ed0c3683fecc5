/*
 * Maps linear progress t to eased progress. Evaluate settles both ends first, so the formulas only
 * see t strictly between 0 and 1. Most Out curves are their In curve turned half round, 1 - f(1 -
 * t), and the in-out curves join two half-size pieces at 0.5. Back and Elastic leave the range 0
 * to 1 on the way, so callers must accept such values. Evaluate and EaseName switch over the same
 * enum: an ease missing from them runs linear and is named "?".
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;             // overshoot of the Back curves (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;  // the in-out curve's halves overshoot alike
constexpr float kHalfPi = Mathf::PI * 0.5f;

float OutBounce(float t) {
    // Four parabolic hops of shrinking height, joined where each lands on 1.
    constexpr float k = 7.5625f;
    // k is d squared, so the first hop reaches exactly 1 at t = 1/d. Each later hop shifts t to
    // its own centre and adds its lowest value: t = 0.5 lies in the second, where 7.5625 *
    // 0.04545² + 0.75 is about 0.7656.
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float Pow3(float x) {
    return x * x * x;
}
float Pow4(float x) {
    return x * x * x * x;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The exact ends matter because some formulas miss them: InExpo would give 2^-10, about 0.001,
    // at t = 0, and OutExpo about 0.999 at t = 1.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return Pow3(t);
        case Ease::OutCubic:
            return 1.0f - Pow3(1.0f - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * Pow3(t) : 1.0f - 4.0f * Pow3(1.0f - t);
        case Ease::InQuart:
            return Pow4(t);
        case Ease::OutQuart:
            return 1.0f - Pow4(1.0f - t);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * Pow4(t) : 1.0f - 8.0f * Pow4(1.0f - t);
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(t * Mathf::PI));
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (1.0f - t) * (1.0f - t));
        case Ease::InOutCirc: {
            // u runs from 0 to 1 over the first half; 2 - u brings it back from 1 to 0 over the
            // second, which keeps the root's argument from going negative. t = 0.75 gives u = 0.5
            // and a result of about 0.933.
            float u = 2.0f * t;
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
            u = 2.0f - u;
            return 0.5f * (1.0f + std::sqrt(1.0f - u * u));
        }
        case Ease::InBack:
            // Negative until t passes kBack / (kBack + 1), about 0.63, so the value first pulls
            // back: t = 0.5 gives about -0.088.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            // InBack turned round, with u running from -1 to 0; t = 0.5 gives about 1.088, past
            // the end value.
            float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            float u = 2.0f * t;
            if (t < 0.5f) return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
            // u now runs from -1 to 0. At t = 0.5 both halves give 0.5, whatever the overshoot
            // constant is.
            u -= 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::InElastic: {
            constexpr float w = 2.0f * Mathf::PI / 3.0f;  // period 0.3
            // The 10.75 sets the phase so that the sine is -1 at t = 1, where the curve meets 1
            // without a jump. Changing the period means changing this offset too.
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * w);
        }
        case Ease::OutElastic: {
            constexpr float w = 2.0f * Mathf::PI / 3.0f;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * w) + 1.0f;
        }
        case Ease::InOutElastic: {
            constexpr float w = 2.0f * Mathf::PI / 4.5f;  // period 0.45
            // At t = 0.5 the sine is -1, so both branches below give 0.5 there.
            float s = std::sin((20.0f * t - 11.125f) * w);
            if (t < 0.5f) return -0.5f * std::exp2(20.0f * t - 10.0f) * s;
            return 0.5f * std::exp2(10.0f - 20.0f * t) * s + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs OutBounce at double speed and half height, the first one backwards: t
            // = 0.25 gives about 0.117 and t = 0.75 about 0.883.
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    return t;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::InCirc:
            return "InCirc";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::InOutCirc:
            return "InOutCirc";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
    }
    return "?";
}

}  // namespace engine
