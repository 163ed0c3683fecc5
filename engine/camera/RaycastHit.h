#pragma once
// What a ray cast hit: the object and its collider, how far along the ray, and where.
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class BoxCollider;

struct RaycastHit {
    GameObject* object = nullptr;
    BoxCollider* collider = nullptr;
    float distance = 0;  // world units from the ray's origin along its (normalised) direction
    Vector3 point;       // world position where the ray enters the box
};

}  // namespace engine
