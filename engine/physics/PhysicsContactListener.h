#pragma once
// Collects the contacts Box2D reports while it steps (or while bodies are removed), so that they
// are delivered to the game afterwards and never from inside Box2D (used inside the physics folder).
#include <box2d/box2d.h>

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Ref.h"

namespace engine {

struct ContactEvent {
    bool begin = true;
    bool trigger = false;  // either collider is a trigger
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    // a is the more mobile side (dynamic, kinematic, static); b the other.
    Vector2 point;   // first contact point (begin of a collision only)
    Vector2 normal;  // from a towards b (begin of a collision only)
    int pointCount = 0;
    Vector2 velocityA;  // at the begin
    Vector2 velocityB;
};

class PhysicsContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    // Hands over everything collected so far.
    std::vector<ContactEvent> Take() {
        std::vector<ContactEvent> out;
        out.swap(events_);
        return out;
    }

private:
    void Record(b2Contact* contact, bool begin);
    std::vector<ContactEvent> events_;
};

}  // namespace engine
