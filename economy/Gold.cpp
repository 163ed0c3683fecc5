/*
 * Redraws the coin label from the DataManager balance on each change while enabled. Disabling
 * drops the subscription, and the redraw on the next enable catches up on changes missed
 * meanwhile.
 */
#include "economy/Gold.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

void Gold::OnEnable() {
    SetInstance(this);
    goldChanged_ = DataManager::OnGoldChange.Subscribe([this] { ShowGold(); });
    ShowGold();
}

void Gold::OnDisable() {
    goldChanged_.Reset();
}

void Gold::Start() {
    ShowGold();
}

void Gold::ShowGold() {
    if (engine::Text* text = goldText) text->SetText(std::to_string(DataManager::GetGoldCount()));
}

void Gold::ButtonAdd() {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
}

void Gold::ShowAni() {
    if (ani) return;
    ani = true;
    // The tween's callback may run after the counter is gone, so it checks a Ref instead of using
    // this.
    engine::Ref<Gold> self = this;
    // Cleared however the pulse ends, so a pulse stopped early never blocks the next ones.
    engine::Tweens::Scale(transform(), kPulseScale, kPulseHalf)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnKill([self] {
            if (Gold* gold = self) gold->ani = false;
        });
}
