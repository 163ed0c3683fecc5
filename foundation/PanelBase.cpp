/*
 * Gives a panel its default life: GetData caches the parts, OnEnter and OnExit show and hide the
 * object around a mask fade, and OnPause and OnResume switch the particles. The mask's fade-out
 * also times the exit, because its completion is what deactivates the object.
 */
#include "foundation/PanelBase.h"

#include "economy/BottomAds.h"
#include "engine/math/Color.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"

void PanelBase::GetData() {
    mask = gameObject()->GetComponent<engine::Image>();
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    const engine::Transform& t = gameObject()->transform();
    // An object without children has no body, and panel is then null.
    panel = t.childCount() > 0 ? t.GetChild(0)->gameObject() : nullptr;
}

void PanelBase::OnEnter() {
    PlayEnterSound();
    gameObject()->SetActive(true);
    if (engine::Image* m = mask) {
        // A re-entry during the exit fade must not be switched off by that fade's end.
        engine::Tweens::Kill(m);
        engine::Tweens::Fade(*m, kMaskAlpha, kMaskFadeIn);
    }
    if (BottomAds* bar = BottomAds::Instance()) bar->Show();
}

void PanelBase::OnExit() {
    PlayExitSound();
    if (engine::Animator* a = animator) a->SetTrigger(kCloseTrigger);
    if (engine::Image* m = mask) {
        // An entry fade still running would work against the fade-out.
        engine::Tweens::Kill(m);
        engine::GameObject* self = gameObject();
        // The callback keeps a Ref, not a pointer, because the panel may be destroyed before the
        // fade ends.
        engine::Ref<engine::GameObject> selfRef = self;
        engine::Tweens::Fade(*m, 0, kMaskFadeOut).OnComplete([selfRef] {
            if (engine::GameObject* go = selfRef) go->SetActive(false);
        });
    } else {
        // With no mask there is no fade to wait for, so the object goes off at once.
        gameObject()->SetActive(false);
    }
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
}

void PanelBase::OnPause() {
    for (auto& p : particle)
        if (engine::GameObject* go = p) go->SetActive(false);
}

void PanelBase::OnResume() {
    Invoke("ShowParticle", kParticleDelay, [this] { ShowParticle(); });
}

void PanelBase::ShowParticle() {
    for (auto& p : particle)
        if (engine::GameObject* go = p) go->SetActive(true);
}

void PanelBase::OnLoadScene() {
    // Unlike OnExit, this plays no sound, fires no trigger and leaves the bottom bar alone.
    gameObject()->SetActive(false);
}

void PanelBase::PlayEnterSound() {
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundName::PanelEnter);
}

void PanelBase::PlayExitSound() {
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundName::PanelExit);
}
