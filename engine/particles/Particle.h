#pragma once
// One live particle of a ParticleEmitter, in world space.
#include "engine/math/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;  // world units per second
    float age = 0;     // seconds since it was emitted
    float lifetime = 1;
};

}  // namespace engine
