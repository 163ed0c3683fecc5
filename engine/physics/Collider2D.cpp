/*
 * Keeps a collider's Box2D fixture in step with its enabled state. OnEnable and OnDisable go
 * through Attach and Detach: the first picks the body and has the subclass build the shape on it,
 * the second undoes both. Trigger and material changes go straight to the live fixture, while a
 * new offset means a rebuild because it is part of the shape.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger_(other.isTrigger_), material_(other.material_), offset_(other.offset_) {}

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

PhysicsWorld* Collider2D::World() const {
    if (!gameObject() || !scene().HasLoop()) return nullptr;
    return &loop().physics();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!body_ || ownBody_) return nullptr;
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    return rb && rb->body_.get() == body_ ? rb : nullptr;
}

void Collider2D::SetIsTrigger(bool on) {
    isTrigger_ = on;
    if (fixture_) fixture_->SetSensor(on);
}

void Collider2D::SetMaterial(PhysicsMaterial2D m) {
    material_ = m;
    if (fixture_) {
        fixture_->SetFriction(m.friction);
        fixture_->SetRestitution(m.bounciness);
    }
}

void Collider2D::SetOffset(Vector2 o) {
    offset_ = o;
    Refresh();
}

void Collider2D::Refresh() {
    // Keeps a setting changed while disabled from putting the collider into the world.
    if (!wanted_) return;
    Detach();
    Attach();
}

void Collider2D::OnEnable() {
    wanted_ = true;
    Attach();
}

void Collider2D::OnDisable() {
    wanted_ = false;
    Detach();
}

void Collider2D::Attach() {
    if (fixture_) return;
    PhysicsWorld* world = World();
    if (!world) {
        Log::Warning("Physics", "collider on '" + gameObject()->name() + "' has no loop; left out");
        return;
    }
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    // A Rigidbody2D that has no body yet counts as none, and the collider gets a static body of
    // its own.
    if (rb && rb->body_) {
        body_ = rb->body_.get();
    } else {
        ownBody_ = std::make_unique<PhysicsBody>(*world, *gameObject(), b2_staticBody);
        body_ = ownBody_.get();
    }
    if (!body_->body()) return;
    b2FixtureDef def;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = isTrigger_;
    def.density = 1;
    // The contact listener casts this back to Collider2D*, so it must be stored as exactly that
    // type.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    Vector3 s = transform().lossyScale();
    fixture_ = CreateFixture(*body_->body(), def, Vector2(s.x, s.y));
    if (!fixture_) {
        Log::Warning("Physics", "collider on '" + gameObject()->name() + "' has no area; left out");
        // Undoes the choice of body, so a later Attach starts afresh.
        ownBody_.reset();
        body_ = nullptr;
        return;
    }
    // Box2D recomputes a body's mass when a fixture with density is added or destroyed, so the
    // Rigidbody2D applies its own again afterwards.
    if (rb && body_ == rb->body_.get()) rb->ApplyMass();
}

void Collider2D::Detach() {
    if (!body_) return;
    if (ownBody_) {
        // Once the world is gone body() is null and the fixture went with it, so only the pointers
        // are cleared.
        ownBody_.reset();  // takes the fixture with it
    } else if (fixture_ && body_->body()) {
        body_->body()->DestroyFixture(fixture_);
        if (Rigidbody2D* rb = GetComponent<Rigidbody2D>(); rb && rb->body_.get() == body_) rb->ApplyMass();
    }
    fixture_ = nullptr;
    body_ = nullptr;
}

}  // namespace engine
