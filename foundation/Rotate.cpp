#include "foundation/Rotate.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

void Rotate::Awake() {
    // Clockwise on screen is a negative turn about z, the axis the camera looks along.
    const float turn = isClockwise ? -360.0f : 360.0f;
    engine::Tweens::LocalRotate(transform(), {0, 0, turn}, oneCircleTime, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}
