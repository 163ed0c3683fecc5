/*
 * Tests paths through points, first as plain geometry and then as tweens that move a Transform.
 * The geometry tests ask a TweenPath for positions by progress, where progress is a share of the
 * arc length. The tween tests build on that: they compute with a TweenPath when the object should
 * reach each point, step the Loop by that time and compare positions. World and local coordinates
 * are told apart with a moved and scaled parent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol) {
    EXPECT_LT(Vector3::Distance(a, b), tol)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

// Two things here are relied on below: the first point is the origin, and no point equals its
// neighbour, so progress grows strictly from point to point.
const std::vector<Vector3> kCurve = {{0, 0, 0}, {2, 1, 0}, {3, -1, 1}, {5, 0, -2}, {6, 2, 0}};

TEST(TweenPathTest, ACatmullRomPathPassesThroughEveryPointAtConstantSpeed) {
    TweenPath path(kCurve, PathType::CatmullRom);
    float last = -1;
    for (size_t i = 0; i < kCurve.size(); ++i) {
        // The search starts from -1 so that the first point, at progress 0, also passes the strict
        // comparison.
        float at = path.ProgressAt(i);
        EXPECT_GT(at, last);
        last = at;
        ExpectNear(path.Evaluate(at), kCurve[i], 1e-5f);
    }
    EXPECT_EQ(path.Evaluate(1.0f), kCurve.back());
    EXPECT_EQ(path.Evaluate(0.0f), kCurve.front());

    // A curve, not the straight chords: between the first two points it bends off the line.
    Vector3 mid = path.Evaluate(path.ProgressAt(1) * 0.5f);
    Vector3 chord = (kCurve[1] - kCurve[0]).Normalized();
    // Takes away the part of mid that lies along the chord; what remains is the distance from the
    // line. This works without subtracting the first point only because that point is the origin.
    Vector3 off = mid - chord * Vector3::Dot(mid, chord);
    EXPECT_GT(off.Magnitude(), 0.02f);

    // Equal steps of progress cover (nearly) equal lengths of curve.
    const int n = 400;
    float lo = 1e9f, hi = 0, total = 0;
    Vector3 prev = path.Evaluate(0);
    for (int i = 1; i <= n; ++i) {
        Vector3 p = path.Evaluate(static_cast<float>(i) / n);
        float d = Vector3::Distance(prev, p);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
        total += d;
        prev = p;
    }
    // The longest of the 400 steps may exceed the shortest by less than a tenth. Stepping by the
    // raw spline parameter would not hold this, since the segments differ in length.
    EXPECT_LT(hi / lo, 1.1f);
    EXPECT_NEAR(total, path.Length(), path.Length() * 0.01f);
}

TEST(TweenPathTest, ALinearPathRunsAlongItsSegmentsAndRepeatsArePassedAtOnce) {
    // The segments are 1, 0 and 3 long, 4 in all, so points 1 and 2 both sit at 1/4. Progress 0.5
    // is a length of 2: 1 along x, then 1 up y, giving (1, 1, 0).
    TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    EXPECT_FLOAT_EQ(path.ProgressAt(1), 0.25f);
    EXPECT_FLOAT_EQ(path.ProgressAt(2), 0.25f);
    ExpectNear(path.Evaluate(0.125f), {0.5f, 0, 0}, 1e-6f);
    ExpectNear(path.Evaluate(0.5f), {1, 1, 0}, 1e-6f);
    EXPECT_EQ(path.Evaluate(1.0f), (Vector3{1, 3, 0}));
    // A path of zero length has no share of length to divide by, yet it must still yield its point
    // and not NaN.
    TweenPath still({{2, 2, 2}, {2, 2, 2}}, PathType::CatmullRom);
    EXPECT_EQ(still.Evaluate(0.5f), (Vector3{2, 2, 2}));
}

// The members are built in the order written: the reference t needs go, and go needs the loop's
// scene.
struct PathTweenTest : ::testing::Test {
    Loop loop;
    GameObject* go = loop.scene().CreateObject("card");
    Transform& t = go->transform();
};

TEST_F(PathTweenTest, APathTweenStartsWhereTheObjectIsAndReachesEachPointOnTime) {
    const Vector3 start{-1, -1, 0.5f};
    const std::vector<Vector3> points(kCurve.begin() + 1, kCurve.end());
    std::vector<Vector3> whole{start};
    // The tween puts the object's current position before the given points, so the expected path
    // must have it as its first point too.
    whole.insert(whole.end(), points.begin(), points.end());
    TweenPath expected(whole, PathType::CatmullRom);
    // Each point at the time the arc length says, one fresh tween per point.
    for (size_t i = 1; i < whole.size(); ++i) {
        // The previous round left the object somewhere along the path, and a new tween would start
        // from there.
        t.SetPosition(start);
        Tweens::Path(t, points, 2.0f).SetEase(Ease::Linear);
        loop.Step(expected.ProgressAt(i) * 2.0f);
        ExpectNear(t.position(), whole[i], 2e-4f);
        Tweens::Kill(t);
    }

    // Sampled finely, the flight comes by every point in order and ends exactly on the last one.
    t.SetPosition(start);
    Tweens::Path(t, points, 1.0f).SetEase(Ease::InOutSine);
    std::vector<Vector3> seen;
    // 2100 steps of 1/2000 s make 1.05 s, a little more than the flight, so rounding in the summed
    // time cannot leave it unfinished.
    for (int i = 0; i < 2100; ++i) {
        loop.Step(1.0f / 2000.0f);
        seen.push_back(t.position());
    }
    size_t from = 0;
    for (const Vector3& p : points) {
        auto nearest = std::min_element(
            seen.begin() + static_cast<long>(from), seen.end(),
            [&](Vector3 a, Vector3 b) { return Vector3::Distance(a, p) < Vector3::Distance(b, p); });
        EXPECT_LT(Vector3::Distance(*nearest, p), 2e-2f);
        // The next search begins at this sample, so a flight that passed the points in another
        // order would fail.
        from = static_cast<size_t>(nearest - seen.begin());
    }
    EXPECT_EQ(t.position(), points.back());
}

TEST_F(PathTweenTest, ALocalPathMovesInTheParentsSpace) {
    GameObject* parent = loop.scene().CreateObject("parent");
    parent->transform().SetLocalPosition({100, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = loop.scene().CreateObject("child", parent);
    child->transform().SetLocalPosition({1, 1, 0});
    // The arc helper hands over its first point equal to the start; that is no extra loop.
    std::vector<Vector3> arc = {{1, 1, 0}, {2, 2, 0}, {3, 1, -1}};
    Tween tw = Tweens::LocalPath(child->transform(), arc, 0.5f, PathType::CatmullRom);
    EXPECT_TRUE(tw.IsActive());
    for (int i = 0; i < 40; ++i) {
        loop.Step(1.0f / 60.0f);
        EXPECT_FALSE(std::isnan(child->transform().localPosition().x));
    }
    EXPECT_EQ(child->transform().localPosition(), (Vector3{3, 1, -1}));
    // The parent doubles and shifts by 100: x = 100 + 2 * 3 = 106, y = 2 * 1, z = 2 * -1.
    ExpectNear(child->transform().position(), {106, 2, -2}, 1e-4f);

    // World points under the same parent end on the world point.
    Tweens::Path(child->transform(), {{90, 5, 0}}, 0.5f, PathType::Linear, PathMode::World);
    for (int i = 0; i < 40; ++i) loop.Step(1.0f / 60.0f);
    ExpectNear(child->transform().position(), {90, 5, 0}, 1e-4f);
}

}  // namespace
