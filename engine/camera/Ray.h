#pragma once
// A half-line in world space: a starting point and a direction (ray casts normalise it).
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

}  // namespace engine
