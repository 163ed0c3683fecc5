/*
 * Computes the orthographic size once, when the object wakes, so a later change of screen size is
 * not followed.
 */
#include "foundation/SetSize.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"

float SetSize::SizeFor(int screenWidth, int screenHeight, float cameraSize) {
    // Guards the division below.
    if (screenWidth <= 0) return cameraSize;
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    // A 1080 x 2400 screen has ratio 2.222, giving 2.222 / 1.778 * 18 = 22.5.
    return ratio > kAspect ? ratio / kAspect * kBaseSize : cameraSize;
}

void SetSize::Awake() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    camera->SetOrthographicSize(
        SizeFor(engine::Screen::width(), engine::Screen::height(), camera->orthographicSize()));
}
