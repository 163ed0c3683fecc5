/*
 * Runs three independent timelines from the moment the screen is enabled. The logo lands at 1.0 s
 * and then bobs without end, the button appears at 0.8 s and has settled by 1.42 s, and the banner
 * is asked for at 0.3 s. The drop and the pop-in start their endless follow-ups from completion
 * callbacks, which hold Refs and test them because the objects may be gone by then.
 */
#include "foundation/UI_MainSceneAni.h"

#include "economy/BottomAds.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void UI_MainSceneAni::OnEnable() {
    // OnDisable leaves the tweens alone, so ones from an earlier showing, such as the endless bob,
    // must go before new ones drive the same position and scale.
    if (playButton) engine::Tweens::Kill(playButton->transform());
    if (engine::RectTransform* rect = logo ? logo->GetComponent<engine::RectTransform>() : nullptr)
        engine::Tweens::Kill(rect);
    DropLogo();
    if (playButton) playButton->SetActive(false);
    StartSequence(PopInPlayButton());
    Invoke("ShowBottomAds", kBannerDelay, [this] { ShowBottomAds(); });
}

void UI_MainSceneAni::OnDisable() {
    CancelInvoke("ShowBottomAds");
}

void UI_MainSceneAni::ShowBottomAds() {
    if (BottomAds* bar = BottomAds::Instance()) bar->Show();
}

void UI_MainSceneAni::DropLogo() {
    engine::RectTransform* rect = logo ? logo->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition({0, 500});
    engine::Ref<engine::RectTransform> bobbing = rect;
    // Lands at the lower end of the bob, which then swings between -210 and -200, one second each
    // way.
    engine::Tweens::Anchor(*rect, {0, -210}, 0.75f)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([bobbing] {
            if (!bobbing) return;
            engine::Tweens::Anchor(*bobbing, {0, -200}, 1.0f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        });
}

engine::Sequence UI_MainSceneAni::PopInPlayButton() {
    co_await engine::seconds(0.8);
    // The button may have been destroyed during the wait.
    if (!playButton) co_return;
    engine::Transform& t = playButton->transform();
    playButton->SetActive(true);
    t.SetLocalScale({0.5f, 0.5f, 0.5f});
    auto step = [&t](float scale, float time) {
        return engine::Tweens::Scale(t, scale, time).SetEase(engine::Ease::Linear);
    };
    engine::Ref<UI_MainSceneAni> self = this;
    engine::Tweens::NewSequence()
        .Append(step(1.3f, 0.13f))
        .Append(step(0.8f, 0.13f))
        .Append(step(1.05f, 0.12f))
        .Append(step(0.95f, 0.12f))
        .Append(step(1.0f, 0.12f))
        .OnComplete([self] {
            if (self && self->gameObject()->activeInHierarchy()) self->StartSequence(self->Wobble());
        });
}

engine::Sequence UI_MainSceneAni::Wobble() {
    // Width and height move in opposite directions: 1.08 by 0.96, then 0.92 by 1.04, with a
    // slightly narrower second swing.
    constexpr float s = 0.08f;
    for (;;) {
        co_await engine::seconds(1.0);
        if (!playButton) co_return;
        engine::Transform& t = playButton->transform();
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(t, engine::Vector3{1 + s, 1 - s / 2, 1}, 0.2f))
            .Append(engine::Tweens::Scale(t, engine::Vector3{1 - s, 1 + s / 2, 1}, 0.2f))
            .Append(engine::Tweens::Scale(t, engine::Vector3{1 + 0.8f * s, 1 - s / 2, 1}, 0.15f))
            .Append(engine::Tweens::Scale(t, engine::Vector3{1 - 0.8f * s, 1 + s / 2, 1}, 0.15f))
            .Append(engine::Tweens::Scale(t, engine::Vector3{1, 1, 1}, 0.15f));
        // The five steps take 0.85 s, so they end before this wait does.
        co_await engine::seconds(2.0);
    }
}
