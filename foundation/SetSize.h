#pragma once
// Fits the camera on its object to screens taller than 16:9 by widening its orthographic size, so that
// nothing of the width is cut off; 16:9 and wider screens keep the size set on the camera.
#include "engine/scene/Component.h"

class SetSize : public engine::Component {
public:
    static constexpr float kAspect = 1.7777778f;
    // The size at 16:9 that the tall-screen size is scaled from.
    static constexpr float kBaseSize = 18;

    // The orthographic size for a screen, or the camera's own when the screen is 16:9 or wider.
    static float SizeFor(int screenWidth, int screenHeight, float cameraSize);

    void Awake() override;
};
