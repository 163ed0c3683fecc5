/*
 * Enables the icon's button and slot by progress whenever the icon is enabled, and runs an endless
 * scale pulse that ShowAni starts and HideAni, also reached by a tap, ends.
 */
#include "farm/FeedIcon.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"

void FeedIcon::OnEnable() {
    const bool open = DataManager::isTest || LevelDataManager::Instance().OpenLevelsCount() > kOpenAbove;
    if (engine::Button* b = button) b->SetInteractable(open);
    if (engine::GameObject* s = slot) s->SetActive(open);
}

void FeedIcon::ShowAni() {
    engine::GameObject* picture = icon;
    if (engine::GameObject* m = mask) m->SetActive(true);
    if (!picture) return;
    picture->SetActive(true);
    // The pulse loops without end, so an earlier one is killed first; otherwise two tweens would
    // drive the same scale.
    engine::Tweens::Kill(picture->transform());
    engine::Tweens::Scale(picture->transform(), kPulseScale, kPulseTime).SetLoops(-1, engine::LoopType::Yoyo);
}

void FeedIcon::HideAni() {
    engine::GameObject* picture = icon;
    if (engine::GameObject* m = mask) m->SetActive(false);
    if (!picture) return;
    picture->SetActive(false);
    // Kills the endless pulse before the tween back to 0.8, or the two would compete for the
    // scale.
    engine::Tweens::Kill(picture->transform());
    engine::Tweens::Scale(picture->transform(), kRestScale, kPulseTime);
}

void FeedIcon::EnterFeedScene() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    HideAni();
}
