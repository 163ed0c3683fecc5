/*
 * Checks MyTool::GetCurve, which returns a requested number of points along a circular arc between
 * two ends. A fixed table covers one quarter circle and its mirror image, a geometric rule covers
 * chords in other directions and with other bends, and the remaining tests cover a chord of no
 * length and counts that ask for no points.
 */
#include "foundation/MyTool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

// Compares axis by axis, with the index in the message so that a failure inside a loop shows which
// point was off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, int index) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "point " << index;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "point " << index;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "point " << index;
}

// The quarter circle over the chord (0, 0, 0) to (2, 0, 0), centre (1, -1, 0), to four decimals.
const std::vector<Vector3> kQuarterArc = {
    {0, 0, 0},           {0.1888f, 0.1585f, 0}, {0.4023f, 0.2817f, 0},
    {0.634f, 0.366f, 0}, {0.8767f, 0.4088f, 0}, {1.1233f, 0.4088f, 0},
    {1.366f, 0.366f, 0}, {1.5977f, 0.2817f, 0}, {1.8112f, 0.1585f, 0},
    {2, 0, 0},
};

// The radius is the square root of 2 and ten points make nine steps of 10 degrees. Point 1 lies at
// 125 degrees, so x = 1 + 1.4142 * cos 125 = 0.1888. The tolerance of 6e-5 just covers the table's
// rounding to four decimals.
TEST(MyToolTest, ClockwiseQuarterArcOverAChord) {
    const auto points = MyTool::GetCurve({0, 0, 0}, {2, 0, 0}, 0.5f, 10, true);
    ASSERT_EQ(points.size(), kQuarterArc.size());
    for (size_t i = 0; i < points.size(); ++i)
        ExpectNear(points[i], kQuarterArc[i], 6e-5f, static_cast<int>(i));
}

TEST(MyToolTest, CounterClockwiseIsTheMirrorImageBelowTheChord) {
    const auto points = MyTool::GetCurve({0, 0, 0}, {2, 0, 0}, 0.5f, 10, false);
    ASSERT_EQ(points.size(), kQuarterArc.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Turning the other way moves the centre to (1, 1), which flips y and leaves x and the
        // order of points alone.
        const Vector3 mirrored{kQuarterArc[i].x, -kQuarterArc[i].y, 0};
        ExpectNear(points[i], mirrored, 6e-5f, static_cast<int>(i));
    }
}

TEST(MyToolTest, EveryArcRunsFromStartToEndAtOneDistanceFromItsCentre) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float bend;
        bool deasil;
    };
    const Case cases[] = {
        {{-3, 2, 0}, {1.5f, -4, 0}, 0.2f, true},
        {{-3, 2, 0}, {1.5f, -4, 0}, 0.3f, false},
        {{0.5f, -1, -0.4f}, {0.5f, 3, -0.4f}, 0.5f, true},
        {{4, 4, 0}, {-4, 4, 0}, 0.3f, false},
    };
    for (const Case& c : cases) {
        const auto points = MyTool::GetCurve(c.from, c.to, c.bend, 10, c.deasil);
        ASSERT_EQ(points.size(), 10u);
        ExpectNear(points.front(), c.from, 1e-4f, 0);
        ExpectNear(points.back(), c.to, 1e-4f, 9);
        // In the screen plane every point lies on the circle through both ends.
        const Vector3 d = c.to - c.from;
        // The chord turned by a quarter, to the side where the centre lies. For the chord (2, 0)
        // clockwise, p is (0, -2), and a bend of 0.5 puts the centre at (1, 0) + (0, -2) * 0.5 =
        // (1, -1). A smaller bend moves the centre further out and flattens the arc.
        const Vector3 p = c.deasil ? Vector3{d.y, -d.x, 0} : Vector3{-d.y, d.x, 0};
        const Vector3 centre = (c.from + c.to) * 0.5f + p * (1 - c.bend);
        const float radius = (c.from - centre).xy().Magnitude();
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_NEAR((points[i] - centre).xy().Magnitude(), radius, 1e-3f) << "point " << i;
    }
}

TEST(MyToolTest, StartEqualToEndGivesTheStartEverywhere) {
    // The radius is zero here, yet the full count of points is expected, and a NaN from the
    // missing direction would fail the comparison.
    const Vector3 at{1.25f, -0.5f, 0.3f};
    const auto points = MyTool::GetCurve(at, at, 0.3f, 10, true);
    ASSERT_EQ(points.size(), 10u);
    for (size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], at, 1e-6f, static_cast<int>(i));
}

TEST(MyToolTest, NoPointCountGivesNoPoints) {
    // Zero and negative counts both give an empty list.
    EXPECT_TRUE(MyTool::GetCurve({0, 0, 0}, {2, 0, 0}, 0.5f, 0, true).empty());
    EXPECT_TRUE(MyTool::GetCurve({0, 0, 0}, {2, 0, 0}, 0.5f, -3, true).empty());
}

}  // namespace
