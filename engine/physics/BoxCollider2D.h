#pragma once
// A rectangle collider (axis-aligned in its object's space), centred on the object plus the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public CloneableComponent<BoxCollider2D, Collider2D> {
public:
    explicit BoxCollider2D(Vector2 size = {1, 1}) : size_(size) {}

    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) {
        size_ = s;
        Refresh();
    }

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const override;

private:
    Vector2 size_;
};

}  // namespace engine
