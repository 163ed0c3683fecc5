/*
 * Checks how contacts in a Box2D world reach game components: enter and exit calls for solid
 * colliders and triggers, and what follows when a handler destroys, deactivates or creates
 * objects. The fixture hangs a ball above a floor, and Steps lets it fall by fixed physics steps.
 * Recorders attached through Listen append their calls to one shared log, so the tests compare the
 * order of calls across objects as well as their number. They are attached before the stepping
 * starts, so that the first contact is heard.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionHandler2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Ref.h"

using namespace engine;

namespace {

// Writes every callback as "<own object> <kind> <other object>" into a shared log.
class Recorder : public Component, public CollisionHandler2D {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    std::function<void(const Collision2D&)> onEnter;
    // Held by value so that a test can look at the contact after the callback has returned.
    Collision2D lastEnter;
    bool worldLockedDuringCall = false;

    void OnCollisionEnter2D(const Collision2D& c) override {
        lastEnter = c;
        // Logged before onEnter runs, because onEnter may destroy this object and the recorder
        // with it.
        Note("enter", c.gameObject);
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Note("exit", c.gameObject); }
    void OnTriggerEnter2D(Collider2D* other) override { Note("trigger-enter", other->gameObject()); }
    void OnTriggerExit2D(Collider2D* other) override { Note("trigger-exit", other->gameObject()); }

private:
    void Note(const char* kind, GameObject* other) {
        // Box2D locks its world during a step and bodies cannot be created or destroyed then, so a
        // lock seen here means the call came from inside the step. The flag stays set after one
        // such call.
        worldLockedDuringCall = worldLockedDuringCall || loop().physics().world().IsLocked();
        log_->push_back(gameObject()->name() + " " + kind + " " + other->name());
    }
    std::vector<std::string>* log_;
};

using Lines = std::vector<std::string>;

struct PhysicsCollisionTest : ::testing::Test {
    Loop loop;
    Scene& scene = loop.scene();
    Lines log;
    GameObject* ball = nullptr;
    GameObject* floor = nullptr;

    void SetUp() override {
        ball = scene.CreateObject("ball");
        // The floor's top is at -0.5 + 0.5 = 0 and the ball's radius is 0.25, so the ball falls
        // 0.75. That takes about 0.39 s, or 20 steps, well within the 60 that the tests run.
        ball->transform().SetPosition({0, 1});
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>(0.25f);
        floor = scene.CreateObject("floor");
        floor->transform().SetPosition({0, -0.5f});
        floor->AddComponent<BoxCollider2D>(Vector2{10, 1});
    }
    Recorder* Listen(GameObject* go) { return go->AddComponent<Recorder>(&log); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) loop.Step(PhysicsWorld::kFixedStep);
    }
};

TEST_F(PhysicsCollisionTest, EnterAndExitOnceEachOnBothSides) {
    Recorder* onBall = Listen(ball);
    Listen(floor);
    Steps(60);  // lands and comes to rest
    EXPECT_EQ(log, (Lines{"ball enter floor", "floor enter ball"}));
    const Collision2D& c = onBall->lastEnter;
    EXPECT_EQ(c.collider, floor->GetComponent<Collider2D>());
    EXPECT_EQ(c.ownCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_NEAR(c.normal.y, -1, 1e-4f);     // towards the floor
    // The velocity is the other side's minus the ball's own: 0 - (-3.8) gives about +3.8 at
    // landing.
    EXPECT_GT(c.relativeVelocity.y, 2.0f);  // the floor came up at the falling ball
    EXPECT_NEAR(c.point.y, 0, 0.05f);
    EXPECT_FALSE(onBall->worldLockedDuringCall);  // told after the step, not from inside it
    log.clear();
    ball->transform().SetPosition({0, 5});  // the game lifts it away
    Steps(1);
    EXPECT_EQ(log, (Lines{"ball exit floor", "floor exit ball"}));
    log.clear();
    // In these few steps the ball drops less than a tenth of a unit from height 5, so no new
    // contact can begin and a repeated exit would show up.
    Steps(5);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsCollisionTest, TriggerIsPassedThrough) {
    GameObject* gate = scene.CreateObject("gate");
    gate->transform().SetPosition({0, 3});
    gate->AddComponent<BoxCollider2D>(Vector2{2, 0.5f})->SetIsTrigger(true);
    ball->transform().SetPosition({0, 5});
    // Without this the ball, which drops about 7 units in 60 steps, would also land and add lines
    // to the log.
    floor->SetActive(false);
    Listen(ball);
    Listen(gate);
    Steps(60);
    EXPECT_EQ(log, (Lines{"ball trigger-enter gate", "gate trigger-enter ball", "ball trigger-exit gate",
                          "gate trigger-exit ball"}));
    EXPECT_LT(ball->transform().position().y, 2);
}

TEST_F(PhysicsCollisionTest, EveryHandlerOnTheObjectIsTold) {
    Listen(ball);
    Listen(ball);
    Steps(60);
    EXPECT_EQ(log, (Lines{"ball enter floor", "ball enter floor"}));
}

TEST_F(PhysicsCollisionTest, DestroyingItselfInItsCallbackIsSafe) {
    // The fixture's raw ball pointer dangles once the object is destroyed; the Ref becomes empty
    // instead, so it can still be tested after the steps.
    Ref<GameObject> ballRef = ball;
    Recorder* first = Listen(ball);
    first->onEnter = [this](const Collision2D&) { scene.DestroyImmediate(ball); };
    Listen(ball);
    Listen(floor);
    Steps(60);
    // The second handler and the floor hear nothing of a ball already gone, and its leaving is not told.
    EXPECT_EQ(log, (Lines{"ball enter floor"}));
    EXPECT_FALSE(ballRef);
    EXPECT_EQ(loop.physics().bodyCount(), 1);
}

TEST_F(PhysicsCollisionTest, DestroyAtEndOfFrameStillTellsBothSides) {
    Recorder* first = Listen(ball);
    first->onEnter = [this](const Collision2D& c) {
        // Destroy waits for the end of the frame, so both objects still exist when the floor's
        // handler is called. Their removal then adds no exit lines.
        scene.Destroy(ball);
        scene.Destroy(c.gameObject);  // the other one too
    };
    Listen(floor);
    Steps(60);
    EXPECT_EQ(log, (Lines{"ball enter floor", "floor enter ball"}));
    EXPECT_EQ(loop.physics().bodyCount(), 0);
}

TEST_F(PhysicsCollisionTest, DeactivatingInACallbackEndsTheContact) {
    Recorder* first = Listen(ball);
    first->onEnter = [this](const Collision2D&) { ball->SetActive(false); };
    Listen(floor);
    Steps(60);
    // A deactivated object still exists, unlike a destroyed one, so both sides can be told of the
    // exit, and each hears its enter first.
    EXPECT_EQ(log, (Lines{"ball enter floor", "floor enter ball", "ball exit floor", "floor exit ball"}));
}

TEST_F(PhysicsCollisionTest, ObjectsCreatedInACallbackJoinTheWorld) {
    bool made = false;
    Recorder* onBall = Listen(ball);
    onBall->onEnter = [this, &made](const Collision2D&) {
        // The ball's handler runs again when extra lands on it; without this guard that landing
        // would create another object.
        if (made) return;
        made = true;
        GameObject* extra = scene.CreateObject("extra");
        extra->transform().SetPosition({0, 3});
        extra->AddComponent<Rigidbody2D>();
        extra->AddComponent<CircleCollider2D>(0.25f);
        Listen(extra);
    };
    // The ball lands after about 20 steps, and extra then needs about 34 to fall 2.25 onto it.
    Steps(100);
    EXPECT_TRUE(made);
    EXPECT_EQ(std::count(log.begin(), log.end(), "extra enter ball"), 1);
}

}  // namespace
