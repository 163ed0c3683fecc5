/*
 * Redraws the farm's coin label and spawns a copy of the effect template when the balance exceeds
 * goldCount, the value left by the previous redraw.
 */
#include "economy/GoldFarm.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

void GoldFarm::Awake() {
    instance = this;
    goldChanged_ = DataManager::OnGoldChange.Subscribe([this] { ShowGold(); });
}

void GoldFarm::OnEnable() {
    ShowGold();
}

void GoldFarm::Start() {
    // Takes the current balance as already shown, so the call below does not flash.
    goldCount = DataManager::GetGoldCount();
    ShowGold();
}

void GoldFarm::ShowGold() {
    const int balance = DataManager::GetGoldCount();
    engine::GameObject* effect = goldEffect;
    engine::GameObject* at = icon;
    if (goldCount < balance && effect && at) {
        // Made under the icon so it draws with the counter, wherever the icon stands.
        engine::GameObject* flash = scene().Instantiate(*effect, at);
        if (auto* rect = flash->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, 0});
        else
            flash->transform().SetLocalPosition({0, 0, 0});
        flash->SetActive(true);
        scene().Destroy(flash, kEffectSeconds);
    }
    // Stored on falls too: going from 50 to 80 flashes, dropping to 60 does not, and 70 after that
    // flashes again.
    goldCount = balance;
    if (engine::Text* text = goldText) text->SetText(std::to_string(balance));
}

void GoldFarm::ButtonAdd() {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
}
