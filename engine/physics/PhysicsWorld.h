#pragma once
// The 2D physics world of the scene: owns the Box2D world and steps it at a fixed 50 Hz, keeps the
// bodies and their objects' transforms in step and delivers collision and trigger callbacks.
//
// Each fixed step, in order: the fixedStep() event (per-step game logic), every body whose transform
// was moved since the last step is put where its transform says (static, kinematic and dynamic
// alike, so the game can move obstacles or put the ball back), the world steps by 0.02 s, moving
// bodies write their world position and z rotation back to their transforms, and the contacts
// begun and ended during the step are delivered to the CollisionHandler2D components of both
// objects. Callbacks never run inside Box2D, so they may destroy or create anything.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

class b2World;

namespace engine {

class PhysicsBody;
class PhysicsContactListener;

class PhysicsWorld {
public:
    static constexpr float kFixedStep = 0.02f;
    // A long frame (a stall, a debugger break) runs at most this many steps; the rest of the time is
    // dropped, so the simulation slows down for a moment instead of spiralling.
    static constexpr int kMaxStepsPerAdvance = 8;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Adds the frame's (scaled) time and runs the fixed steps now due; the remainder waits for the
    // next frame.
    void Advance(float deltaTime);
    // One fixed step at once, whatever the accumulated time.
    void StepOnce();

    Vector2 gravity() const;
    void SetGravity(Vector2 g);

    // Raised at the start of every fixed step (the game's per-step motion).
    Event<>& fixedStep() { return fixedStep_; }

    uint64_t stepCount() const { return stepCount_; }
    // Time added but not yet stepped, below one fixed step.
    double pendingTime() const { return accumulator_; }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    b2World& world() { return *world_; }

private:
    friend class PhysicsBody;
    void AddBody(PhysicsBody* body);
    void RemoveBody(PhysicsBody* body);
    void DispatchContacts();

    std::unique_ptr<PhysicsContactListener> listener_;  // outlives the world that calls it
    std::unique_ptr<b2World> world_;
    std::vector<PhysicsBody*> bodies_;  // creation order
    Event<> fixedStep_;
    double accumulator_ = 0;
    uint64_t stepCount_ = 0;
};

}  // namespace engine
