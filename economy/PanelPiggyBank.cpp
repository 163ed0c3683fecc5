/*
 * Shows how much the piggy holds and starts its purchase through the store. GetData subscribes
 * ShowCount to the gold-change event, so count, icons and button follow later changes, while the
 * status text is picked only in OnEnter. The amounts and the right to buy are read from
 * PiggyBankModel each time; the panel keeps no copy.
 */
#include "economy/PanelPiggyBank.h"

#include <string>

#include "economy/PanelWait.h"
#include "economy/PiggyBankModel.h"
#include "economy/SystemPorting.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

namespace {

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void PanelPiggyBank::GetData() {
    PanelBase::GetData();
    // Tied to this object, so the handler goes with it.
    DataManager::OnPiggyBankGoldChange.Add(this, [this] { ShowCount(); });
}

void PanelPiggyBank::OnEnter() {
    PanelBase::OnEnter();
    ShowCount();
    // Index into TextGo: a Full piggy gives 2, so entries 0 and 1 are hidden and entry 2 is shown.
    int shown = 0;
    switch (PiggyBankModel::Instance().GetStatus()) {
        case PiggyStatus::NotReady:
        case PiggyStatus::NewPiggy:
        case PiggyStatus::CanNotBuy:
            shown = 0;
            break;
        case PiggyStatus::ReadyToBuy:
            shown = 1;
            break;
        case PiggyStatus::Full:
            shown = 2;
            break;
    }
    for (size_t i = 0; i < TextGo.size(); ++i) Show(TextGo[i], static_cast<int>(i) == shown);
}

void PanelPiggyBank::ShowCount() {
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    const bool full = piggy.IsFull();
    Show(icon, !full);
    Show(iconFull, full);
    if (engine::Text* text = goldCountText) text->SetText(std::to_string(piggy.CurrentGems()));
    Show(fullText, full);
    Show(tittleText, !full);

    engine::GameObject* buttonObject = collectButton;
    if (!buttonObject) return;
    // ShowCount can run again while the pulse is going. The old endless tween is stopped and the
    // scale reset, or the button would stay squashed and the next pulse would start from there.
    engine::Tweens::Kill(buttonObject->transform());
    buttonObject->transform().SetLocalScale(engine::Vector3::One());
    auto* button = buttonObject->GetComponent<engine::Button>();
    const bool canBuy = piggy.CanBuy();
    if (canBuy)
        engine::Tweens::Scale(buttonObject->transform(), engine::Vector3{1.05f, 0.95f, 1}, kPulseTime)
            .SetLoops(-1, engine::LoopType::Yoyo);
    if (button) button->SetInteractable(canBuy);
}

void PanelPiggyBank::Buy() {
    // A tap while a waiting panel is anywhere in the stack is dropped, so one purchase cannot be
    // requested twice.
    if (!PiggyBankModel::Instance().CanBuy() || PanelWait::IsWaiting()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    SystemPorting::BuyItem(kStoreItem);
}

void PanelPiggyBank::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

void PanelPiggyBank::OnPause() {
    PanelBase::OnPause();
    gameObject()->SetActive(false);
}

void PanelPiggyBank::OnResume() {
    PanelBase::OnResume();
    gameObject()->SetActive(true);
}

void PanelPiggyBank::OnExit() {
    PanelBase::OnExit();
    Show(iconFull, false);
}
