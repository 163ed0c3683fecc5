/*
 * Checks the easing curves against reference values, then the curve a tween gets when none is set.
 * One table drives the first two tests: the first compares Evaluate with it at three inputs and
 * wants exact ends, the second walks the same curves in small steps and looks for jumps. The last
 * test runs two tweens through a Loop, so the eased value is seen arriving in the setter.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Loop.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// One row per curve. The entries of at pair by index with the ts array in the first test, so both
// must change together: the third entry of InQuad is 0.7 * 0.7 = 0.49.
struct EaseCase {
    Ease ease;
    std::array<float, 3> at;  // values at t = 0.2, 0.5, 0.7
};

// Reference values of the standard curves, worked out apart from the code under test.
const EaseCase kEases[] = {
    {Ease::Linear, {0.200000f, 0.500000f, 0.700000f}},
    {Ease::InQuad, {0.040000f, 0.250000f, 0.490000f}},
    {Ease::OutQuad, {0.360000f, 0.750000f, 0.910000f}},
    {Ease::InOutQuad, {0.080000f, 0.500000f, 0.820000f}},
    {Ease::InCubic, {0.008000f, 0.125000f, 0.343000f}},
    {Ease::OutCubic, {0.488000f, 0.875000f, 0.973000f}},
    {Ease::InOutCubic, {0.032000f, 0.500000f, 0.892000f}},
    {Ease::InQuart, {0.001600f, 0.062500f, 0.240100f}},
    {Ease::OutQuart, {0.590400f, 0.937500f, 0.991900f}},
    {Ease::InOutQuart, {0.012800f, 0.500000f, 0.935200f}},
    {Ease::InSine, {0.048943f, 0.292893f, 0.546010f}},
    {Ease::OutSine, {0.309017f, 0.707107f, 0.891007f}},
    {Ease::InOutSine, {0.095492f, 0.500000f, 0.793893f}},
    {Ease::InExpo, {0.003906f, 0.031250f, 0.125000f}},
    {Ease::OutExpo, {0.750000f, 0.968750f, 0.992188f}},
    {Ease::InOutExpo, {0.007812f, 0.500000f, 0.968750f}},
    {Ease::InCirc, {0.020204f, 0.133975f, 0.285857f}},
    {Ease::OutCirc, {0.600000f, 0.866025f, 0.953939f}},
    {Ease::InOutCirc, {0.041742f, 0.500000f, 0.900000f}},
    {Ease::InBack, {-0.046451f, -0.087698f, 0.092868f}},
    {Ease::OutBack, {0.705802f, 1.087697f, 1.080200f}},
    {Ease::InOutBack, {-0.092556f, 0.500000f, 1.078833f}},
    {Ease::InElastic, {-0.001953f, -0.015625f, 0.125000f}},
    {Ease::OutElastic, {1.125000f, 1.015625f, 1.003906f}},
    {Ease::InOutElastic, {-0.003906f, 0.500000f, 0.976061f}},
    {Ease::InBounce, {0.060000f, 0.234375f, 0.319375f}},
    {Ease::OutBounce, {0.302500f, 0.765625f, 0.930625f}},
    {Ease::InOutBounce, {0.113750f, 0.500000f, 0.955000f}},
};

TEST(TweenEaseTest, CurvesMatchTheStandardEquationsAndEndExactly) {
    const float ts[] = {0.2f, 0.5f, 0.7f};
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends are compared exactly, not within a tolerance. The plain InExpo formula, 2^(10t
        // - 10), gives about 0.00098 at t = 0, so such a curve needs its ends handled apart.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        // Outside 0..1 the progress is held at the ends.
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
        // The table is rounded to six decimals, hence a tolerance for the inner samples.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(Evaluate(c.ease, ts[i]), c.at[i], 2e-5f) << "t=" << ts[i];
    }
}

TEST(TweenEaseTest, CurvesAreContinuousAcrossTheirPieces) {
    // The in-out halves and the bounce hops must meet: no jump between close samples (the circle
    // curves stand upright at one end, hence the allowance).
    for (const EaseCase& c : kEases) {
        float prev = Evaluate(c.ease, 0.0f);
        for (int i = 1; i <= 2000; ++i) {
            float v = Evaluate(c.ease, static_cast<float>(i) / 2000.0f);
            // The steepest step a correct curve takes here is the last one of InCirc: sqrt(1 -
            // 0.9995^2), about 0.032, which stays under the bound.
            ASSERT_LT(std::fabs(v - prev), 0.05f) << EaseName(c.ease) << " at " << i;
            prev = v;
        }
    }
}

TEST(TweenEaseTest, TweensEaseOutQuadUnlessTold) {
    Loop loop;
    float plain = 0, linear = 0;
    Tweens::To<float>(
        nullptr, [&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f);
    Tweens::To<float>(
        nullptr, [&] { return linear; }, [&](float v) { linear = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    // Half of a one second tween from 0 to 1 yields the curve value itself: 1 - 0.5 * 0.5 = 0.75
    // for OutQuad and 0.5 for Linear.
    loop.Step(0.5f);
    EXPECT_FLOAT_EQ(plain, 0.75f);
    EXPECT_FLOAT_EQ(linear, 0.5f);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
