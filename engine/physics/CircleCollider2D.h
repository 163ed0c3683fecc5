#pragma once
// A circle collider centred on the object plus the offset; the radius grows with the larger scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public CloneableComponent<CircleCollider2D, Collider2D> {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        Refresh();
    }

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const override;

private:
    float radius_;
};

}  // namespace engine
