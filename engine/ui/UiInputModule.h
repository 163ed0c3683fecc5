#pragma once
// Feeds the primary pointer of each frame's input (mouse or first touch) to the UI events, in
// world space through the main camera. The loop runs it right after the frame's input is read.
#include "engine/math/Vector2.h"

namespace engine {

class Input;
class UiEvents;

class UiInputModule {
public:
    void Process(const Input& input, UiEvents& events);

private:
    bool down_ = false;
    Vector2 lastScreen_;
};

}  // namespace engine
