/*
 * Repeats a three-part scale animation on its own object.
 */
#include "map/HardLevelAni.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

void HardLevelAni::Start() {
    InvokeRepeating("Pulse", kFirst, kEvery, [this] { Pulse(); });
}

void HardLevelAni::Pulse() {
    engine::Transform& t = transform();
    // The delays chain the tweens: swell until 0.15 s, shrink until 0.3 s, wobble until 0.7 s.
    engine::Tweens::Scale(t, 1.25f, 0.15f).SetEase(engine::Ease::OutQuad);
    engine::Tweens::Scale(t, 1.0f, 0.15f).SetDelay(0.15f).SetEase(engine::Ease::InQuad);
    engine::Tweens::PunchScale(t, {-0.05f, -0.05f, -0.05f}, 0.4f, 10, 1).SetDelay(0.3f);
}
