#pragma once
// Turns its object about the view axis at a steady pace, for ever.
#include "engine/scene/Component.h"

class Rotate : public engine::Component {
public:
    // Seconds per full turn.
    float oneCircleTime = 1;
    bool isClockwise = true;

    void Awake() override;
};
