/*
 * Each enabling ends the earlier tween and resets the scale to 1 first, so endless pulses do not
 * pile up or start from mid-swing.
 */
#include "foundation/ButtonAni.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void ButtonAni::OnEnable() {
    engine::Transform& t = transform();
    engine::Tweens::Kill(t);
    t.SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(t, targetScale, time).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}
