#pragma once
// What a collision callback is told: the collider touched and how it was touched. The pointers are
// valid during the callback only; keep a Ref to hold on to them.
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;     // the other object's collider
    Collider2D* ownCollider = nullptr;  // the collider of the object being told
    GameObject* gameObject = nullptr;   // the other object
    Rigidbody2D* rigidbody = nullptr;   // the other object's body, null for a plain collider
    // Where and how the two touched, on entering (zero on leaving). The normal points from the
    // object being told towards the other.
    Vector2 point;
    Vector2 normal;
    int contactCount = 0;
    // The other's velocity minus this one's, just before the touch.
    Vector2 relativeVelocity;
};

}  // namespace engine
