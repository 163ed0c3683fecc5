/*
 * Checks the physics world alone, for how it cuts frame time into fixed steps, and then through a
 * Loop and Scene, for how bodies and colliders exchange motion with transforms. In the scene tests
 * Ball makes an object with a rigid body, while Box has only a collider and so stands as a static
 * obstacle. Steps passes exactly one fixed step as the frame time, which gives one physics step
 * per frame at normal time scale. The expected positions are worked out by hand for gravity 9.81
 * and a step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Loop.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

struct StepCase {
    const char* label;
    std::vector<float> frames;
    uint64_t steps;
    double pending;
};

TEST(PhysicsWorldTest, FixedStepsCarryTheRemainder) {
    // A frame of 0.05 s holds two steps of 0.02 and leaves 0.01, which a further 0.01 completes to
    // a third step. One second would need 50 steps; the count stops at kMaxStepsPerAdvance and the
    // excess is dropped, since nothing stays pending. Negative time counts as none.
    const StepCase cases[] = {
        {"one step", {0.02f}, 1, 0},
        {"two steps, remainder kept", {0.05f}, 2, 0.01},
        {"remainder completes a step", {0.05f, 0.01f}, 3, 0},
        {"short frames add up", {0.004f, 0.004f, 0.004f, 0.004f, 0.004f}, 1, 0},
        {"a long frame is capped", {1.0f}, PhysicsWorld::kMaxStepsPerAdvance, 0},
        {"nothing for no time", {0.0f, -1.0f}, 0, 0},
    };
    for (const StepCase& c : cases) {
        PhysicsWorld world;
        int raised = 0;
        world.fixedStep().Add([&] { ++raised; });
        for (float dt : c.frames) world.Advance(dt);
        EXPECT_EQ(world.stepCount(), c.steps) << c.label;
        // Handlers are called once per step, not once per Advance: a single frame of 0.05 s calls
        // them twice.
        EXPECT_EQ(raised, static_cast<int>(c.steps)) << c.label;
        EXPECT_NEAR(world.pendingTime(), c.pending, 1e-6) << c.label;
        EXPECT_LT(world.pendingTime(), PhysicsWorld::kFixedStep) << c.label;
    }
}

struct PhysicsSceneTest : ::testing::Test {
    Loop loop;
    Scene& scene = loop.scene();

    // The position is local, and the radius scales with the parent too, so under a scaled parent
    // both are given in the parent's units.
    GameObject* Ball(Vector3 at, float radius = 0.25f, GameObject* parent = nullptr) {
        GameObject* go = scene.CreateObject("ball", parent);
        go->transform().SetLocalPosition(at);
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>(radius);
        return go;
    }
    GameObject* Box(Vector3 at, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go = scene.CreateObject("box", parent);
        go->transform().SetLocalPosition(at);
        go->AddComponent<BoxCollider2D>(size);
        return go;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) loop.Step(PhysicsWorld::kFixedStep);
    }
};

TEST_F(PhysicsSceneTest, BallFallsFreely) {
    GameObject* ball = Ball({0, 10, 3});
    Steps(50);  // one second
    // Box2D integrates velocity first: after n steps of h the drop is g h^2 n (n + 1) / 2.
    const double n = 50, h = 0.02, g = 9.81;
    Vector3 p = ball->transform().position();
    EXPECT_NEAR(p.y, 10 - g * h * h * n * (n + 1) / 2, 1e-3);
    // The stepped drop is 9.81 * 0.0004 * 50 * 51 / 2, about 5.003, against 4.905 for continuous
    // motion. The gap of about 0.1 is why this tolerance is wider.
    EXPECT_NEAR(p.y, 10 - g / 2, 0.15);  // the continuous estimate
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.z, 3);  // depth is the game's, not the physics'
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, -g, 1e-3);
}

TEST_F(PhysicsSceneTest, GravityIsSettableAndScaledPerBody) {
    loop.physics().SetGravity({0, -1});
    GameObject* a = Ball({0, 0});
    GameObject* b = Ball({5, 0});
    b->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(50);
    EXPECT_NEAR(a->GetComponent<Rigidbody2D>()->velocity().y, -1, 1e-4);
    EXPECT_FLOAT_EQ(b->transform().position().y, 0);
}

TEST_F(PhysicsSceneTest, PerfectBounceKeepsItsHeight) {
    GameObject* ball = Ball({0, 3});
    GameObject* floor = Box({0, -0.5f}, {10, 1});
    ball->GetComponent<Collider2D>()->SetMaterial({0, 1});
    floor->GetComponent<Collider2D>()->SetMaterial({0, 1});
    float lowest = 10, highestAfter = -10;
    bool bounced = false;
    // The fall of 2.75 takes about 37 steps and the climb back as many, so 110 steps take in the
    // first peak after the bounce.
    for (int i = 0; i < 110; ++i) {
        Steps(1);
        float y = ball->transform().position().y;
        lowest = std::min(lowest, y);
        if (ball->GetComponent<Rigidbody2D>()->velocity().y > 0) bounced = true;
        // Heights count only after the velocity has turned upwards; otherwise the starting height
        // of 3 would satisfy the check by itself.
        if (bounced) highestAfter = std::max(highestAfter, y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(lowest, 0.2f);  // it never went through the floor
    EXPECT_NEAR(highestAfter, 3, 0.15);
}

TEST_F(PhysicsSceneTest, StaticColliderFollowsItsTransform) {
    GameObject* ball = Ball({0, 1});
    GameObject* floor = Box({0, -0.5f}, {10, 1});
    Steps(50);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.03f);
    // The floor's top goes from 0 to -1, so the resting centre moves from 0.25 to -0.75. Box2D
    // lets resting bodies sleep, so the move also has to wake the ball if it is to fall.
    floor->transform().SetPosition({0, -1.5f});
    Steps(50);
    EXPECT_NEAR(ball->transform().position().y, -0.75f, 0.03f);
}

TEST_F(PhysicsSceneTest, GameMovesAndHoldsTheBall) {
    GameObject* ball = Ball({0, 5});
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetSimulated(false);
    Steps(25);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 5);  // held
    ball->transform().SetPosition({2, 8});
    body->SetSimulated(true);
    Steps(1);
    EXPECT_FLOAT_EQ(body->position().x, 2);
    EXPECT_LT(ball->transform().position().y, 8);
    // One step from rest drops the ball by 9.81 * 0.02 * 0.02, about 0.004. Speed gathered during
    // the 25 held steps would have carried it below 7.99.
    EXPECT_GT(ball->transform().position().y, 7.99f);  // falls from where it was put
}

TEST_F(PhysicsSceneTest, ShapesScaleWithTheBoard) {
    // A board in its own units, scaled down into the world like a canvas.
    GameObject* board = scene.CreateObject("board");
    board->transform().SetLocalScale({0.01f, 0.01f, 1});
    board->transform().SetPosition({3, 0});
    GameObject* ball = Ball({0, 100}, 25, board);
    Box({0, -100}, {1000, 100}, board);
    Steps(75);
    // The box's top is at -100 + 50 = -50 in board units, and the radius of 25 puts the resting
    // centre at -25. In the world the fall is 125 * 0.01 = 1.25 units, about half a second of the
    // 1.5 s run.
    EXPECT_NEAR(ball->transform().localPosition().y, -25, 1.5f);
    EXPECT_NEAR(ball->transform().localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(ball->transform().position().x, 3, 1e-4f);
}

TEST_F(PhysicsSceneTest, MovingBodiesWriteBackMotion) {
    loop.physics().SetGravity({0, 0});
    GameObject* spinner = Ball({0, 0});
    auto* spin = spinner->GetComponent<Rigidbody2D>();
    // Drag would slow the spin. Without it, 90 degrees a second for 50 * 0.02 = 1 s turns the ball
    // by 90 degrees.
    spin->SetAngularDrag(0);
    spin->SetAngularVelocity(90);
    GameObject* slider = scene.CreateObject("slider");
    auto* kinematic = slider->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    kinematic->SetVelocity({1, 0});
    Steps(50);
    EXPECT_NEAR(spinner->transform().eulerAngles().z, 90, 0.5f);
    EXPECT_NEAR(slider->transform().position().x, 1, 1e-4f);
}

TEST_F(PhysicsSceneTest, FixedRotationAndMassAreKept) {
    loop.physics().SetGravity({0, 0});
    GameObject* ball = Ball({0, 0});
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetMass(2);
    body->AddForce({4, 0}, ForceMode2D::Impulse);
    // Read before any step, because an impulse changes the velocity at once: 4 / 2 = 2.
    EXPECT_NEAR(body->velocity().x, 2, 1e-5f);  // impulse / mass
    body->SetFixedRotation(true);
    body->SetAngularVelocity(90);
    Steps(10);
    EXPECT_FLOAT_EQ(ball->transform().eulerAngles().z, 0);
}

TEST_F(PhysicsSceneTest, BodiesLeaveWithTheirObjects) {
    GameObject* ball = Ball({0, 5});
    GameObject* floor = Box({0, 0}, {1, 1});
    EXPECT_EQ(loop.physics().bodyCount(), 2);
    ball->SetActive(false);
    EXPECT_EQ(loop.physics().bodyCount(), 1);
    Steps(10);
    // With its body out of the world nothing moves the inactive ball, so ten steps leave it at 5.
    EXPECT_FLOAT_EQ(ball->transform().position().y, 5);
    ball->SetActive(true);
    EXPECT_EQ(loop.physics().bodyCount(), 2);
    EXPECT_TRUE(ball->GetComponent<Collider2D>()->inWorld());
    EXPECT_EQ(ball->GetComponent<Collider2D>()->attachedRigidbody(), ball->GetComponent<Rigidbody2D>());
    // Without its body the collider stands on its own as a static one.
    scene.DestroyImmediate(ball->GetComponent<Rigidbody2D>());
    // The count stays at two because the collider's own static body takes the place of the one
    // removed.
    EXPECT_EQ(loop.physics().bodyCount(), 2);
    EXPECT_EQ(ball->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(ball->GetComponent<Collider2D>()->inWorld());
    scene.DestroyImmediate(floor);
    scene.Destroy(ball);
    // Destroy takes effect at the end of a frame, so the loop has to run once before the ball's
    // body is gone; DestroyImmediate needs no such step.
    loop.Step(0.02f);
    EXPECT_EQ(loop.physics().bodyCount(), 0);
}

TEST_F(PhysicsSceneTest, TimeScaleStopsTheSteps) {
    loop.SetTimeScale(0);
    Steps(10);
    EXPECT_EQ(loop.physics().stepCount(), 0u);
    loop.SetTimeScale(0.5f);
    // Ten frames of 0.02 s at half speed make 0.1 s of physics time, which is five steps.
    Steps(10);
    EXPECT_EQ(loop.physics().stepCount(), 5u);
}

}  // namespace
