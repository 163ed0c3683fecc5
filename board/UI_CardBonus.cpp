#include "board/UI_CardBonus.h"

#include <cmath>

#include "board/GameManager.h"
#include "economy/SystemPorting.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"

namespace {

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

void UI_CardBonus::RegisterResources() {
    engine::AnimatorController pulse;
    pulse.AddState("pulse", kPulseLength, true);
    engine::AnimatorController::Register(kPulseController, std::move(pulse));
    engine::SkeletonData data;
    data.AddAnimation("animation", 1.0f).AddAnimation("animation2", 0.6f);
    engine::SkeletonData::Register("CardBonus", std::move(data));
}

bool UI_CardBonus::Shown() const {
    return gameObject()->activeSelf();
}

void UI_CardBonus::Init() {
    const GiftData::CollectCardBonus& settings = DataManager::FixedData().collectCardBonus;
    const GameManager* board = GameManager::instance.Get();
    const int tableCards = board ? static_cast<int>(board->tableCardList.size()) : 0;
    maxValue = tableCards * settings.canBonusCount / 100;
    // A level too small for the meter (fewer cards than one step of it) keeps it hidden: there is
    // nothing to fill, and its fraction could not be saved.
    const bool shown = LevelDataManager::Instance().CurrentLevel() >= settings.showLevel && maxValue >= 1;
    gameObject()->SetActive(shown);
    SetPulse(false);
    transform().SetLocalScale({1, 1, 1});

    float fill = engine::Preferences::Store().GetFloat(kFillKey, 0);
    // A fill that is no number (an older save written by a broken meter) starts the meter empty.
    if (!std::isfinite(fill)) fill = 0;
    currentValue = maxValue >= 1 ? static_cast<int>(fill * static_cast<float>(maxValue)) : 0;
    isFull = false;
    ChangeValue(0);
}

void UI_CardBonus::ChangeValue(int value, engine::Vector3 /*position*/) {
    if (!Shown() || maxValue < 1) return;
    currentValue += value;
    const float fraction = static_cast<float>(currentValue) / static_cast<float>(maxValue);
    if (engine::Image* fill = slider.Get()) {
        engine::Tweens::Kill(fill);
        engine::Tweens::Fill(*fill, fraction, kFillTime);
    }
    engine::Preferences::Store().SetFloat(kFillKey, fraction);

    const GameManager* board = GameManager::instance.Get();
    const int stock = board ? board->GetHandCardCount() : 0;
    if (currentValue >= maxValue && stock >= 1 && stock <= 4) {
        if (!isFull) {
            isFull = true;
            SetPulse(true);
            Play(SoundName::CardBonusFull);
        }
        Loop("animation2");
    } else {
        SetPulse(false);
        transform().SetLocalScale({1, 1, 1});
        Loop("animation");
    }
}

void UI_CardBonus::Bonus() {
    if (currentValue < maxValue || maxValue < 1) return;
    // Without a board to deal the card onto, the full meter is kept: a claim never pays nothing.
    GameManager* board = GameManager::instance.Get();
    if (!board) return;
    currentValue = 0;
    isFull = false;
    ChangeValue(0);
    Play(SoundName::button_taped);
    engine::KeyValueStore& store = engine::Preferences::Store();
    const int claims = store.GetInt(kCountKey, 0) + 1;
    store.SetInt(kCountKey, claims);
    const engine::SkeletonAnimation* spine = ani.Get();
    const engine::Vector3 at = spine ? spine->transform().position() : transform().position();
    board->StartSequence(board->AddBonusCard(at));
    // The first claim ever is not reported.
    if (claims > 1) SystemPorting::SendMesseageToAndroid(AndroidMessageCode::CardBonus);
}

void UI_CardBonus::ResetData() {
    currentValue = 0;
    if (engine::Image* fill = slider.Get()) {
        engine::Tweens::Kill(fill);
        fill->SetFillAmount(0);
    }
}

void UI_CardBonus::SetPulse(bool on) {
    if (engine::Animator* pulse = animator.Get()) pulse->SetEnabled(on);
}

void UI_CardBonus::Loop(const char* animation) {
    engine::SkeletonAnimation* spine = ani.Get();
    if (!spine || spine->CurrentAnimationName(0) == animation) return;
    spine->SetAnimation(0, animation, true);
}

void UI_CardBonus::Update() {
    // The pulse's clip: the animator keeps its time, the swell follows it.
    const engine::Animator* pulse = animator.Get();
    if (!pulse || !pulse->isActiveAndEnabled()) return;
    const float phase = pulse->normalizedTime();
    const float scale = 1 + kPulseAmount * std::sin(phase * 2 * engine::Mathf::PI);
    transform().SetLocalScale({scale, scale, 1});
}
