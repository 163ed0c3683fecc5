#pragma once
// One finger on the screen as seen in the current frame.
#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels, origin at the bottom-left corner, x right and y up.
    Vector2 position;
    // Movement since the previous frame, in screen pixels.
    Vector2 deltaPosition;
};

}  // namespace engine
