#pragma once
// Implemented by components that want to hear of their object's 2D collisions and trigger overlaps.
// Every such component on both objects is told, after the physics step that found the contact.
namespace engine {

class Collider2D;
struct Collision2D;

class CollisionHandler2D {
public:
    virtual ~CollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
