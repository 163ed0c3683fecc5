#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

struct TweenTransformTest : ::testing::Test {
    Loop loop;
    GameObject* go = loop.scene().CreateObject("card");
    Transform& t = go->transform();

    void Run(float seconds, float dt = 1.0f / 60.0f) {
        for (float done = 0; done < seconds - 1e-6f; done += dt) loop.Step(dt);
    }
    static float ZAngleOff(const Transform& tr, float expected) {
        return std::fabs(Mathf::DeltaAngle(tr.localEulerAngles().z, expected));
    }
};

TEST_F(TweenTransformTest, MovesAndScalesLandExactlyAndAxisMovesCombine) {
    GameObject* parent = loop.scene().CreateObject("parent");
    parent->transform().SetLocalPosition({10, -3, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = loop.scene().CreateObject("child", parent);
    child->transform().SetLocalPosition({0.3f, 0.7f, -0.1f});

    Tweens::Move(t, {1.3f, -2.7f, 0.45f}, 0.7f).SetEase(Ease::InOutCubic);
    Tweens::LocalMove(child->transform(), {-0.37f, 1.91f, -0.2f}, 0.55f);
    Tweens::LocalMoveY(child->transform(), 9.9f, 1.0f);  // the y of the local move is taken over later
    Tweens::Scale(t, {0.3f, 1.7f, 1.0f}, 0.9f).SetEase(Ease::OutBack);
    Tweens::ScaleBy(child->transform(), {0.25f, -0.5f, 0}, 0.4f);
    Run(1.2f);
    EXPECT_EQ(t.position(), (Vector3{1.3f, -2.7f, 0.45f}));
    EXPECT_EQ(child->transform().localPosition(), (Vector3{-0.37f, 9.9f, -0.2f}));
    EXPECT_EQ(t.localScale(), (Vector3{0.3f, 1.7f, 1.0f}));
    EXPECT_EQ(child->transform().localScale(), (Vector3{1.25f, 0.5f, 1.0f}));

    // Axis moves of one object run side by side and leave the other axes alone.
    t.SetPosition({0, 0, 5});
    Tweens::MoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::MoveY(t, -1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f, 0.25f);
    EXPECT_EQ(t.position(), (Vector3{2, -0.5f, 5}));
    Run(0.5f, 0.25f);
    EXPECT_EQ(t.position(), (Vector3{2, -1, 5}));
}

TEST_F(TweenTransformTest, FastRotationTakesTheShortWayAndBeyond360AddsTurns) {
    t.SetLocalEulerAngles({0, 0, 10});
    Tweens::Rotate(t, {0, 0, 350}, 1.0f).SetEase(Ease::Linear);
    loop.Step(0.5f);
    EXPECT_LT(ZAngleOff(t, 0), 1e-3f);  // through 0, not through 180
    loop.Step(0.5f);
    EXPECT_LT(ZAngleOff(t, 350), 1e-3f);

    // Adding 720 spins twice and ends where it began; the shortest way to 720 would not move.
    t.SetLocalEulerAngles({0, 0, 30});
    Tweens::LocalRotate(t, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    const float expected[] = {120, 210, 300, 30, 120, 210, 300, 30};  // every 1/8 s
    for (float e : expected) {
        loop.Step(0.125f);
        EXPECT_LT(ZAngleOff(t, e), 1e-2f) << e;
    }
    EXPECT_FALSE(Tweens::IsTweening(t));

    // Added about the object's own axes: a turn about its own y after a 90 degree roll.
    t.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    Tweens::LocalRotate(t, {0, 180, 0}, 0.3f, RotateMode::FastBeyond360);
    Run(0.4f);
    Quaternion want = Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 180, 0);
    EXPECT_LT(Quaternion::Angle(t.localRotation(), want), 0.05f);

    // Incremental loops of an added turn carry on from where each loop ended.
    t.SetLocalRotation(Quaternion::Identity());
    Tweens::LocalRotate(t, {0, 0, 40}, 0.2f, RotateMode::FastBeyond360).SetLoops(3, LoopType::Incremental);
    loop.Step(0.3f);
    EXPECT_LT(ZAngleOff(t, 70), 0.05f);  // half way through the second loop, eased out-quad: 40 + 30
    loop.Step(0.3f);
    EXPECT_LT(ZAngleOff(t, 120), 0.05f);

    // World rotation under a rotated parent still ends on the world angles asked for.
    GameObject* parent = loop.scene().CreateObject("parent");
    parent->transform().SetLocalEulerAngles({0, 0, 45});
    GameObject* child = loop.scene().CreateObject("child", parent);
    Tweens::Rotate(child->transform(), {0, 0, 200}, 0.5f);
    Run(0.6f);
    EXPECT_LT(Quaternion::Angle(child->transform().rotation(), Quaternion::Euler(0, 0, 200)), 0.05f);
}

TEST_F(TweenTransformTest, JumpArcsTheGivenNumberOfTimesAndLandsExactly) {
    t.SetPosition({0, 1, -0.5f});
    Tweens::Jump(t, {4, 3, -0.5f}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    const struct {
        float y;
        float x;
    } expected[] = {{2.5f, 1}, {2.0f, 2}, {3.5f, 3}};  // line y plus the arcs' tops, at 0.25, 0.5, 0.75
    for (const auto& e : expected) {
        loop.Step(0.25f);
        EXPECT_FLOAT_EQ(t.position().x, e.x);
        EXPECT_FLOAT_EQ(t.position().y, e.y);
        EXPECT_FLOAT_EQ(t.position().z, -0.5f);
    }
    loop.Step(0.25f);
    EXPECT_EQ(t.position(), (Vector3{4, 3, -0.5f}));
}

TEST_F(TweenTransformTest, PunchesSwingAndComeBackExactlyToTheStart) {
    const Vector3 pos{0.5f, -1.25f, -0.3f};
    const Vector3 scale{1.1f, 1.1f, 1};
    const Quaternion rot = Quaternion::Euler(0, 180, 150);
    t.SetLocalPosition(pos);
    t.SetLocalScale(scale);
    t.SetLocalRotation(rot);
    Tweens::PunchPosition(t, {0.1f, 0, 0}, 0.5f, 10, 1);
    Tweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.5f).SetEase(Ease::Linear);
    Tweens::PunchRotation(t, {0, 0, 15}, 1.0f, 6, 1).SetEase(Ease::Linear);
    float maxX = 0, minX = 0, maxScale = 0;
    for (int i = 0; i < 120; ++i) {
        loop.Step(1.0f / 120.0f);
        maxX = std::max(maxX, t.localPosition().x - pos.x);
        minX = std::min(minX, t.localPosition().x - pos.x);
        maxScale = std::max(maxScale, t.localScale().x - scale.x);
    }
    EXPECT_GT(maxX, 0.07f);   // it swings out nearly the whole amount
    EXPECT_LT(minX, -0.03f);  // and back past the start with full elasticity
    EXPECT_GT(maxScale, 0.07f);
    loop.Step(0.1f);
    EXPECT_EQ(t.localPosition(), pos);
    EXPECT_EQ(t.localScale(), scale);
    EXPECT_LT(Quaternion::Angle(t.localRotation(), rot), 1e-3f);

    // Without elasticity it never passes the start.
    Tweens::PunchPosition(t, {0, 0.2f, 0}, 0.5f, 10, 0).SetEase(Ease::Linear);
    float minY = 0;
    for (int i = 0; i < 40; ++i) {
        loop.Step(1.0f / 60.0f);
        minY = std::min(minY, t.localPosition().y - pos.y);
    }
    EXPECT_GE(minY, 0.0f);
    EXPECT_EQ(t.localPosition(), pos);
}

TEST_F(TweenTransformTest, ShakesStayWithinTheirStrengthAndComeBackToTheStart) {
    const Vector3 pos{1, 2, -0.7f};
    t.SetLocalPosition(pos);
    Tweens::ShakePosition(t, 0.5f, 0.3f, 10, 90);
    Tweens::ShakeRotation(t, 0.5f, 20.0f);
    float far = 0;
    bool zMoved = false;
    std::vector<Vector3> path;
    for (int i = 0; i < 30; ++i) {
        loop.Step(1.0f / 60.0f);
        Vector3 d = t.localPosition() - pos;
        far = std::max(far, std::max(std::fabs(d.x), std::fabs(d.y)));
        zMoved |= d.z != 0;
        path.push_back(t.localPosition());
        EXPECT_LE(std::fabs(Mathf::DeltaAngle(t.localEulerAngles().z, 0)), 20.01f);
        EXPECT_LT(std::fabs(Mathf::DeltaAngle(t.localEulerAngles().x, 0)), 1e-3f);
    }
    EXPECT_GT(far, 0.1f);
    EXPECT_LE(far, 0.3f + 1e-5f);
    EXPECT_FALSE(zMoved);  // the depth decides the drawing order: a plain shake leaves it alone
    loop.Step(0.1f);
    EXPECT_EQ(t.localPosition(), pos);
    EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Identity()), 1e-3f);

    // The same shake in a fresh loop shakes the same way.
    Loop again;
    GameObject* twin = again.scene().CreateObject("twin");
    twin->transform().SetLocalPosition(pos);
    Tweens::ShakePosition(twin->transform(), 0.5f, 0.3f, 10, 90);
    Tweens::ShakeRotation(twin->transform(), 0.5f, 20.0f);
    for (int i = 0; i < 30; ++i) {
        again.Step(1.0f / 60.0f);
        EXPECT_EQ(twin->transform().localPosition(), path[static_cast<size_t>(i)]);
    }
}

}  // namespace
