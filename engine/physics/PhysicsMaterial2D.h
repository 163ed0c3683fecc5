#pragma once
// Surface of a 2D collider: how much a body slides and how much it bounces off.
namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    // 0 no bounce, 1 a perfect bounce (the larger of the two colliders' values applies).
    float bounciness = 0;
};

}  // namespace engine
