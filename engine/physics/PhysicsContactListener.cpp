/*
 * Turns a Box2D contact into a ContactEvent and queues it in events_ without calling a handler.
 * What it needs from the contact is copied into the event, since Box2D may change or free the
 * contact later.
 */
#include "engine/physics/PhysicsContactListener.h"

#include <utility>

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

Vector2 ToVector(b2Vec2 v) {
    return {v.x, v.y};
}

// Ranks dynamic over kinematic over static; on a tie Record keeps Box2D's order.
int Mobility(const b2Fixture* f) {
    switch (f->GetBody()->GetType()) {
        case b2_dynamicBody:
            return 2;
        case b2_kinematicBody:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

void PhysicsContactListener::Record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // The moving one first, so that the ball hears of the pin before the pin of the ball.
    bool swap = Mobility(fb) > Mobility(fa);
    if (swap) std::swap(fa, fb);
    ContactEvent e;
    e.begin = begin;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.a = ColliderOf(fa);
    e.b = ColliderOf(fb);
    if (!e.a || !e.b) return;
    // Sensors get no contact points from Box2D, and an ended contact has none left, so these
    // events keep their default point and normal.
    if (begin && !e.trigger) {
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        e.pointCount = contact->GetManifold()->pointCount;
        if (e.pointCount > 0) e.point = ToVector(world.points[0]);
        // Box2D's normal points from fixture A to B, so after a swap (0, 1) becomes (0, -1) to run
        // from e.a to e.b.
        e.normal = swap ? -ToVector(world.normal) : ToVector(world.normal);
    }
    if (begin) {
        e.velocityA = ToVector(fa->GetBody()->GetLinearVelocity());
        e.velocityB = ToVector(fb->GetBody()->GetLinearVelocity());
    }
    events_.push_back(std::move(e));
}

}  // namespace engine
