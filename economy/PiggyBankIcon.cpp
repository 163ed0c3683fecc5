/*
 * Redraws the piggy button from DataManager's gold count and full flag, keeping no copy of either.
 * The subscription made in Awake lasts until OnDestroy, so a gold change redraws the icon even
 * while it is disabled, and OnEnable redraws it once more. Enter only plays a sound and opens the
 * popup.
 */
#include "economy/PiggyBankIcon.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

void PiggyBankIcon::Awake() {
    goldChanged_ = DataManager::OnPiggyBankGoldChange.Subscribe([this] { Refresh(); });
}

void PiggyBankIcon::OnEnable() {
    Refresh();
}

void PiggyBankIcon::OnDestroy() {
    goldChanged_.Reset();
}

void PiggyBankIcon::Refresh() {
    engine::Tweens::Kill(transform());
    transform().SetLocalScale(engine::Vector3::One());
    engine::GameObject* slotObject = slot;
    // The pulse runs on the slot; stopping it too keeps a refresh from stacking a second pulse.
    if (slotObject) {
        engine::Tweens::Kill(slotObject->transform());
        slotObject->transform().SetLocalScale(engine::Vector3::One());
        slotObject->SetActive(DataManager::ShowPiggyBank());
    }
    if (engine::Text* text = countText) text->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
    const bool full = DataManager::PiggyBankGoldFull();
    if (engine::GameObject* o = gold) o->SetActive(!full);
    if (engine::GameObject* o = collect) o->SetActive(full);
    // Started last, since the Kill above would end it. Every refresh while full begins the pulse
    // anew from scale one, after its delay.
    if (full && slotObject)
        engine::Tweens::Scale(slotObject->transform(), kPulseScale, kPulseTime)
            .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
            .SetDelay(kPulseDelay);
}

void PiggyBankIcon::Enter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::PiggyBank);
}
