#pragma once
// Ray casts against the box colliders of a scene (by default the running loop's scene). A hit is where
// the ray enters a box; a box the ray starts inside is not hit. The nearest hit is the one with the
// smallest distance along the ray; hits within 1e-5 world units of each other count as equally near and
// go to the collider created first.
#include <limits>
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/camera/RaycastHit.h"

namespace engine {

class Scene;

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance; hit (may be null) receives it. False when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance = Infinity);
    static bool Raycast(Scene& scene, const Ray& ray, RaycastHit* hit, float maxDistance = Infinity);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity);
    static std::vector<RaycastHit> RaycastAll(Scene& scene, const Ray& ray, float maxDistance = Infinity);
};

}  // namespace engine
