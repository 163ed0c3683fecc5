#pragma once
// One Box2D body tied to a game object's transform (used inside the physics folder only): created
// and destroyed with its owner component, it remembers the pose last exchanged with the transform
// so that a move of the transform by the game is told apart from the body's own motion.
#include <box2d/box2d.h>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class PhysicsWorld;

class PhysicsBody {
public:
    PhysicsBody(PhysicsWorld& world, GameObject& object, b2BodyType type);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Null once the world is gone.
    b2Body* body() const { return body_; }
    GameObject& object() const { return *object_; }

    // Puts the body where the transform is, if the transform moved since the last exchange.
    void PullFromTransform();
    // Writes a moving body's pose to the transform (world position, z rotation; z kept).
    void PushToTransform();
    // Called by a world being destroyed before its bodies.
    void Orphan() {
        body_ = nullptr;
        world_ = nullptr;
    }

private:
    void Remember();

    PhysicsWorld* world_;
    b2Body* body_ = nullptr;
    GameObject* object_;
    // What the transform read after the last exchange, and the body's pose at that moment.
    Vector3 syncedPosition_;
    float syncedAngle_ = 0;  // degrees, as the transform reads it
    b2Vec2 bodyPosition_{0, 0};
    float bodyAngle_ = 0;  // radians
};

}  // namespace engine
