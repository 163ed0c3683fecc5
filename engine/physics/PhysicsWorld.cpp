/*
 * Turns uneven frame times into fixed Box2D steps and keeps game callbacks out of them. Advance
 * saves up time and calls StepOnce for each step due; StepOnce lets the game move things, copies
 * transforms into the bodies, steps Box2D, copies the results back and only then replays the
 * contacts the listener queued. The body list holds plain pointers it does not own, so a body has
 * to leave it before it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionHandler2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContactListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Frame times arrive as floats: five frames of 0.004f must make one step.
constexpr double kStepSlack = 1e-6;

// Calls fn on every CollisionHandler2D component of object while both colliders are alive; a
// callback may destroy anything, so every call is checked again.
template <class Fn>
void TellHandlers(GameObject& object, const Ref<Collider2D>& own, const Ref<Collider2D>& other, Fn fn) {
    // Gathered before the first call, because a callback may add or remove components and so upset
    // a loop over components() itself.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object.components())
        if (c->IsAlive() && dynamic_cast<CollisionHandler2D*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !own || !other) continue;
        fn(*dynamic_cast<CollisionHandler2D*>(c));
    }
}

// Shows the event from one side. With velocityA (3, 0) and velocityB (0, 0), a gets (-3, 0) and b
// gets (3, 0). Both colliders must be alive, as the other one is dereferenced here.
Collision2D MakeCollision(const ContactEvent& e, bool forA) {
    Collision2D c;
    c.ownCollider = forA ? e.a.Get() : e.b.Get();
    c.collider = forA ? e.b.Get() : e.a.Get();
    c.gameObject = c.collider->gameObject();
    c.rigidbody = c.collider->attachedRigidbody();
    c.point = e.point;
    c.normal = forA ? e.normal : -e.normal;
    c.contactCount = e.pointCount;
    c.relativeVelocity = forA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    return c;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : listener_(std::make_unique<PhysicsContactListener>()),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the world (a scene torn down after its loop) must not touch it.
    for (PhysicsBody* b : bodies_) b->Orphan();
    bodies_.clear();
}

Vector2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 g) {
    world_->SetGravity(b2Vec2(g.x, g.y));
    // Box2D does not apply gravity to sleeping bodies, so they are woken to feel the change.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void PhysicsWorld::AddBody(PhysicsBody* body) {
    bodies_.push_back(body);
}

void PhysicsWorld::RemoveBody(PhysicsBody* body) {
    std::erase(bodies_, body);
}

void PhysicsWorld::Advance(float deltaTime) {
    // The negated test turns away NaN as well as zero and negative times.
    if (!(deltaTime > 0)) return;
    accumulator_ += deltaTime;
    int steps = 0;
    while (accumulator_ >= kFixedStep - kStepSlack) {
        if (steps == kMaxStepsPerAdvance) {
            // Drops whole steps but keeps the fraction: from empty, a 0.25 s frame runs 8 steps
            // (0.16 s) and of the 0.09 s left keeps about 0.01 s.
            accumulator_ = std::fmod(accumulator_, static_cast<double>(kFixedStep));
            if (accumulator_ >= kFixedStep - kStepSlack) accumulator_ = 0;
            break;
        }
        // The slack can start a step slightly early, so the difference is held at zero.
        accumulator_ = std::max(0.0, accumulator_ - kFixedStep);
        StepOnce();
        ++steps;
    }
}

void PhysicsWorld::StepOnce() {
    fixedStep_.Raise();
    // No game code runs from here to the dispatch, so the body list holds still.
    for (PhysicsBody* b : bodies_) b->PullFromTransform();
    world_->Step(kFixedStep, kVelocityIterations, kPositionIterations);
    ++stepCount_;
    for (PhysicsBody* b : bodies_) b->PushToTransform();
    DispatchContacts();
}

void PhysicsWorld::DispatchContacts() {
    // Taking the list leaves the listener an empty one, so contacts ended by a callback that
    // destroys a body are delivered after the next step.
    std::vector<ContactEvent> events = listener_->Take();
    for (const ContactEvent& e : events) {
        for (bool forA : {true, false}) {
            const Ref<Collider2D>& own = forA ? e.a : e.b;
            const Ref<Collider2D>& other = forA ? e.b : e.a;
            // Leaves the event altogether: if a's handlers destroyed either collider, b's side is
            // not told.
            if (!own || !other) break;
            GameObject& object = *own->gameObject();
            if (e.trigger) {
                TellHandlers(object, own, other, [&](CollisionHandler2D& h) {
                    if (e.begin)
                        h.OnTriggerEnter2D(other.Get());
                    else
                        h.OnTriggerExit2D(other.Get());
                });
            } else {
                TellHandlers(object, own, other, [&](CollisionHandler2D& h) {
                    Collision2D c = MakeCollision(e, forA);
                    if (e.begin)
                        h.OnCollisionEnter2D(c);
                    else
                        h.OnCollisionExit2D(c);
                });
            }
        }
    }
}

}  // namespace engine
