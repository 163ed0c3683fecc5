/*
 * Runs one slide-in per enabling: OnEnable starts SlideIn, which hides the groups, waits, and
 * hands each to Slide. Awake has to read the rest places first, because Slide moves the groups
 * away from them and back.
 */
#include "board/UI_PlaySceneAni.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void UI_PlaySceneAni::Awake() {
    if (target) targetRest = target->transform().localPosition();
    if (bottom) bottomRest = bottom->transform().localPosition();
    if (topBoosters) boostersRest = topBoosters->transform().localPosition();
}

void UI_PlaySceneAni::OnEnable() {
    StartSequence(SlideIn());
}

engine::Sequence UI_PlaySceneAni::SlideIn() {
    for (engine::GameObject* group : {target.Get(), bottom.Get(), topBoosters.Get()})
        if (group) group->SetActive(false);
    // The groups are at rest about 1.3 seconds after enabling: 0.2 hidden, 0.3 of delay and 0.8 of
    // sliding.
    co_await engine::seconds(kHideTime);
    Slide(target.Get(), targetRest, kTargetFrom);
    Slide(bottom.Get(), bottomRest, kBottomFrom);
    Slide(topBoosters.Get(), boostersRest, kBoostersFrom);
}

void UI_PlaySceneAni::Slide(engine::GameObject* group, engine::Vector3 rest, float fromY) {
    if (!group) return;
    engine::Transform& t = group->transform();
    // A slide still running from an earlier showing gives way to this one.
    engine::Tweens::Kill(t);
    group->SetActive(true);
    // Set before the delayed tween, so the group waits out the delay at its offset, not at rest.
    t.SetLocalPosition(rest + engine::Vector3{0, fromY, 0});
    engine::Tweens::LocalMove(t, rest, kSlideTime).SetDelay(kSlideDelay).SetEase(engine::Ease::OutQuad);
}
