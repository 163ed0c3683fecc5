/*
 * Each enable starts an endless sequence that shows and hides the skeleton through its scale
 * alone, never by switching the object off.
 */
#include "foundation/MainBeeAni.h"

#include "engine/scene/GameObject.h"
#include "engine/util/Random.h"

void MainBeeAni::OnEnable() {
    StartSequence(Appear());
}

void MainBeeAni::SetScale(float scale) {
    if (sg) sg->transform().SetLocalScale({scale, scale, scale});
}

engine::Sequence MainBeeAni::Appear() {
    SetScale(0);
    for (;;) {
        co_await engine::seconds(engine::Random::Default().Range(1.0f, 3.0f));
        if (sg) sg->SetAnimation(0, "animation", false);
        // The animation starts while the scale is still 0, so its first 0.1 s goes unseen.
        co_await engine::seconds(0.1);
        SetScale(kShownScale);
        co_await engine::seconds(4.4);
        SetScale(0);
    }
}
