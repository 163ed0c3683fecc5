/*
 * Keeps a body's settings in engine units (degrees, plain mass) and mirrors them into a Box2D body
 * that exists only between OnEnable and OnDisable. Setters write the stored value first and then
 * the live body if there is one, so changes made without a body wait for OnEnable. Velocities are
 * read from the live body, since Box2D changes them, and are stored again when the body goes away.
 * The object's colliders are moved on to the body and off it together with its creation and
 * removal.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) {
    settings_.type = type;
}

// Only the settings are copied; the copy has no body until its own OnEnable makes one.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : CloneableComponent(other), settings_(other.settings_) {}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
    // A second call with a body in place returns quietly; only the missing loop is logged.
    if (body_ || !scene().HasLoop()) {
        if (!body_) Log::Warning("Physics", "body on '" + gameObject()->name() + "' has no loop; left out");
        return;
    }
    body_ = std::make_unique<PhysicsBody>(loop().physics(), *gameObject(), ToBox2D(settings_.type));
    b2Body* b = body_->body();
    if (!b) return;
    b->SetLinearVelocity(b2Vec2(settings_.velocity.x, settings_.velocity.y));
    b->SetAngularVelocity(settings_.angularVelocity * kDegToRad);
    b->SetGravityScale(settings_.gravityScale);
    b->SetLinearDamping(settings_.drag);
    b->SetAngularDamping(settings_.angularDrag);
    b->SetFixedRotation(settings_.fixedRotation);
    b->SetEnabled(settings_.simulated);
    // Colliders come before the mass, because ApplyMass scales what their shapes add up to.
    MoveColliders(true);
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    // Keep the motion for when the body comes back.
    if (b2Body* b = body_->body()) {
        // The simulation has changed these since they were last set, so the live values replace
        // the stored ones, with spin turned back into degrees.
        settings_.velocity = {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
        settings_.angularVelocity = b->GetAngularVelocity() * kRadToDeg;
    }
    MoveColliders(false);
}

void Rigidbody2D::MoveColliders(bool toThisBody) {
    std::vector<Collider2D*> colliders = gameObject()->GetComponents<Collider2D>();
    // Every collider lets go before the body is destroyed, so none stays attached to a body that
    // is gone.
    for (Collider2D* c : colliders) c->Detach();
    if (!toThisBody) body_.reset();
    // Colliders still enabled join this body, or stand on their own once it is gone.
    for (Collider2D* c : colliders)
        if (c->wanted_ && c->isActiveAndEnabled()) c->Attach();
}

// Gives the body the wanted mass while keeping the mass distribution of its shapes. If the
// colliders add up to mass 4 and inertia 2 and the setting is 1, k is 0.25 and the body gets mass
// 1 and inertia 0.5. The centre of mass stays where the shapes put it.
void Rigidbody2D::ApplyMass() {
    b2Body* b = body_ ? body_->body() : nullptr;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Starts again from the shapes, so that an earlier scaling does not carry over.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // Guards the division below; a setting of zero or less leaves the body with the mass of its
    // colliders.
    if (md.mass <= 0 || settings_.mass <= 0) return;
    float k = settings_.mass / md.mass;
    md.mass = settings_.mass;
    md.I *= k;
    b->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    settings_.type = type;
    if (b2Body* b = body_ ? body_->body() : nullptr) {
        b->SetType(ToBox2D(type));
        // SetType makes Box2D recompute the mass from the shapes, so the wanted mass has to be put
        // back.
        ApplyMass();
    }
}

Vector2 Rigidbody2D::velocity() const {
    if (b2Body* b = body_ ? body_->body() : nullptr)
        return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return settings_.velocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    settings_.velocity = v;
    if (b2Body* b = body_ ? body_->body() : nullptr) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = body_ ? body_->body() : nullptr) return b->GetAngularVelocity() * kRadToDeg;
    return settings_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // A body that may not turn ignores spin (Box2D would still integrate it).
    if (settings_.fixedRotation) degreesPerSecond = 0;
    settings_.angularVelocity = degreesPerSecond;
    if (b2Body* b = body_ ? body_->body() : nullptr) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Without a body the call is dropped, not saved for later. Box2D clears forces after a step, so a
// lasting push needs a call before each step, while an impulse changes the velocity once.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = body_ ? body_->body() : nullptr;
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (b2Body* b = body_ ? body_->body() : nullptr) {
        b->SetGravityScale(scale);
        // A body asleep would not notice the new scale until something else woke it.
        b->SetAwake(true);
    }
}

void Rigidbody2D::SetMass(float mass) {
    settings_.mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float d) {
    settings_.drag = d;
    if (b2Body* b = body_ ? body_->body() : nullptr) b->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
    settings_.angularDrag = d;
    if (b2Body* b = body_ ? body_->body() : nullptr) b->SetAngularDamping(d);
}

void Rigidbody2D::SetSimulated(bool on) {
    settings_.simulated = on;
    if (b2Body* b = body_ ? body_->body() : nullptr) {
        b->SetEnabled(on);
        if (on) b->SetAwake(true);
    }
}

void Rigidbody2D::SetFixedRotation(bool on) {
    settings_.fixedRotation = on;
    // Clears the stored spin too, so a body created later does not start with it.
    if (on) settings_.angularVelocity = 0;
    if (b2Body* b = body_ ? body_->body() : nullptr) b->SetFixedRotation(on);
}

// Falls back to the transform without a body, and to the origin when there is no object either.
Vector2 Rigidbody2D::position() const {
    if (b2Body* b = body_ ? body_->body() : nullptr) return {b->GetPosition().x, b->GetPosition().y};
    Vector3 p = gameObject() ? transform().position() : Vector3{};
    return {p.x, p.y};
}

}  // namespace engine
