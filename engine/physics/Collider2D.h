#pragma once
// Base of the 2D colliders: the shape's offset, trigger flag and surface. A collider joins the
// Rigidbody2D on its own object, or, without one, forms a static body that follows the transform.
// Sizes and offsets are in the object's local units, scaled by its lossy scale when the shape is
// built (on enabling, on a change of a setting, or on Refresh()).
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(PhysicsMaterial2D m);
    float friction() const { return material_.friction; }
    float bounciness() const { return material_.bounciness; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o);

    // The body this collider is part of, null for a plain (static) collider.
    Rigidbody2D* attachedRigidbody() const;
    // True while the collider takes part in the simulation.
    bool inWorld() const { return fixture_ != nullptr; }

    // Builds the shape again (after the object's scale changed).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Adds this collider's shape to body; scale is the object's lossy scale.
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const = 0;

private:
    friend class Rigidbody2D;
    PhysicsWorld* World() const;
    void Attach();
    void Detach();

    bool isTrigger_ = false;
    PhysicsMaterial2D material_;
    Vector2 offset_;
    bool wanted_ = false;  // between OnEnable and OnDisable
    b2Fixture* fixture_ = nullptr;
    PhysicsBody* body_ = nullptr;           // the body the fixture is on
    std::unique_ptr<PhysicsBody> ownBody_;  // the static body of a collider without a Rigidbody2D
};

}  // namespace engine
