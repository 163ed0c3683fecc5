#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const {
    float hx = std::fabs(size_.x * scale.x) / 2;
    float hy = std::fabs(size_.y * scale.y) / 2;
    if (!(hx > 0) || !(hy > 0)) return nullptr;
    // Box2D needs some area; a sliver thinner than its tolerance is widened to it.
    hx = std::fmax(hx, b2_linearSlop);
    hy = std::fmax(hy, b2_linearSlop);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, b2Vec2(offset().x * scale.x, offset().y * scale.y), 0);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace engine
