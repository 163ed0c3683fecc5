#pragma once
// The 2D physics world, stepped at a fixed rate by the loop.
namespace engine {

class PhysicsWorld {
public:
    void Advance(float deltaTime) { (void)deltaTime; }
};

}  // namespace engine
