#pragma once
// A moving 2D body for its object: dynamic (gravity and collisions move it, and it moves the
// object), kinematic (moved by its velocity or by the game through the transform) or static.
// The colliders on the same object are its shape. Settings made while the body does not exist
// (the object inactive) apply when it is created.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsBody;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public CloneableComponent<Rigidbody2D> {
public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic);
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return settings_.type; }
    void SetBodyType(RigidbodyType2D type);
    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force (over the next step) or an impulse (at once) at the centre of mass; wakes the body.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    // The body's mass whatever its colliders' areas.
    float mass() const { return settings_.mass; }
    void SetMass(float mass);
    // Linear and angular damping (per second).
    float drag() const { return settings_.drag; }
    void SetDrag(float d);
    float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float d);
    // An unsimulated body neither moves nor touches anything.
    bool simulated() const { return settings_.simulated; }
    void SetSimulated(bool on);
    bool fixedRotation() const { return settings_.fixedRotation; }
    void SetFixedRotation(bool on);
    // The body's world position (the transform's once the step has written it back).
    Vector2 position() const;
    bool inWorld() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider2D;
    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        Vector2 velocity;
        float angularVelocity = 0;  // degrees per second
        float gravityScale = 1;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        bool simulated = true;
        bool fixedRotation = false;
    };
    void ApplyMass();
    void MoveColliders(bool toThisBody);

    Settings settings_;
    std::unique_ptr<PhysicsBody> body_;
};

}  // namespace engine
