/*
 * Grants the reward the moment the popup opens; the rest is show. The slot flies from pos to the
 * origin while growing, the effect lights up on its arrival, and a timed call closes the popup.
 * Both bonus and pos are static, so the opener has to fill them before OnEnter runs.
 */
#include "rewards/PanelTaskBonus.h"

#include <cstddef>
#include <string>

#include "economy/LivesModel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SoundName.h"

void PanelTaskBonus::OnEnter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::BonusGet);
    gameObject()->SetActive(true);
    ShowBonus();
    Invoke(kExitCall, kShowSeconds, [this] { Exit(); });
    if (engine::GameObject* e = effect) e->SetActive(false);
    if (engine::GameObject* s = slot) {
        // A shrink left from an earlier closing would work against the new scale, and its
        // completion would hide the reopened popup.
        engine::Tweens::Kill(s->transform());
        s->transform().SetPosition(pos);
        s->transform().SetLocalScale({kStartScale, kStartScale, 1});
        engine::Tweens::Scale(s->transform(), 1.0f, kFlySeconds).SetEase(engine::Ease::OutQuad);
        // The world origin, where the popup stands.
        engine::Tweens::Move(s->transform(), {0, 0, pos.z}, kFlySeconds).SetEase(engine::Ease::InQuad);
    }
    Invoke("ShowEffect", kFlySeconds, [this] { ShowEffect(); });
}

void PanelTaskBonus::ShowBonus() {
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        // Entry 0 is the gold and reads as a plain number, such as 50; the others read as x3.
        if (engine::Text* label = bonusSlotText[i])
            label->SetText(i == 0 ? std::to_string(bonus[i]) : "x" + std::to_string(bonus[i]));
        if (engine::GameObject* picture = bonusSlot[i]) picture->SetActive(bonus[i] > 0);
    }
    // The grant is part of the drawing, so each call pays the whole vector again.
    DataManager::ChangeGoldCount(bonus[0]);
    if (bonus[1] > 0) LivesModel::Instance().AddLives(bonus[1]);
    DataManager::ChangeUnDoCount(bonus[9]);
    // Tools 0 to 6 sit in entries 2 to 8, between the lives in 1 and the undos in 9.
    for (int k = 0; k < 7; ++k) DataManager::ChangeToolCount(k, bonus[static_cast<std::size_t>(k) + 2]);
}

void PanelTaskBonus::ShowEffect() {
    if (engine::GameObject* e = effect) e->SetActive(true);
}

void PanelTaskBonus::Exit() {
    PanelManager* panels = PanelManager::instance;
    if (!panels || panels->panelStack.empty()) gameObject()->SetActive(false);
    // After an early close, the timed call would otherwise ask the manager to close a panel a
    // second time.
    CancelInvoke(kExitCall);
    if (panels) panels->ExitPanel();
}

void PanelTaskBonus::OnExit() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::PanelExit);
    // A close within the first half second must not let the effect come on during the shrink.
    CancelInvoke("ShowEffect");
    engine::GameObject* s = slot;
    if (!s) {
        gameObject()->SetActive(false);
        return;
    }
    // The callback runs a quarter of a second later and holds a reference it can test, not this
    // panel.
    engine::Ref<engine::GameObject> self = gameObject();
    engine::Tweens::Scale(s->transform(), 0.0f, kShrinkSeconds).OnComplete([self] {
        if (engine::GameObject* go = self) go->SetActive(false);
    });
}
