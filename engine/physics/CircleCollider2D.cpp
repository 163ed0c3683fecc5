/*
 * Builds the collider's circle on the body it is given, scaling the offset per axis.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const {
    float r = radius_ * std::fmax(std::fabs(scale.x), std::fabs(scale.y));
    // Written as a negation so that a NaN radius is refused too.
    if (!(r > 0)) return nullptr;
    b2CircleShape shape;
    shape.m_radius = std::fmax(r, b2_linearSlop);
    shape.m_p.Set(offset().x * scale.x, offset().y * scale.y);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace engine
