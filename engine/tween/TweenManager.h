#pragma once
// Runs every tween of the loop.
namespace engine {

class TweenManager {
public:
    void Tick(float deltaTime, float unscaledDeltaTime) {
        (void)deltaTime;
        (void)unscaledDeltaTime;
    }
};

}  // namespace engine
