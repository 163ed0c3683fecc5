/*
 * Shows the stock of each cooking material and opens the shop for the one tapped, refreshing on
 * entry and after each OnBuyEnd from the shop.
 */
#include "farm/PanelBag.h"

#include "farm/PanelMaterialShop.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

void PanelBag::GetData() {
    PanelBase::GetData();
    // Keeps a repeated GetData from subscribing again, which would run the refresh several times
    // per purchase.
    if (subscribed_) return;
    subscribed_ = true;
    PanelMaterialShop::OnBuyEnd.Add(this, [this] { ShowMaterialCount(); });
}

void PanelBag::OnEnter() {
    PanelBase::OnEnter();
    ShowMaterialCount();
}

void PanelBag::ShowMaterialCount() {
    for (int i = 0; i < kCookMaterialCount; ++i) {
        const auto k = static_cast<size_t>(i);
        const int stock = DataManager::GetMaterialCount(i);
        if (engine::Text* count = materialCount[k]) {
            count->SetText(std::to_string(stock));
            count->gameObject()->SetActive(stock > 0);
            // The add marker takes the place of the count at zero stock, and is touched only if
            // the material has a count text.
            if (engine::GameObject* add = materialAdd[k]) add->SetActive(stock == 0);
        }
    }
}

void PanelBag::MaterialButton(int index) {
    // Set before the shop is opened, so the choice is in place when the shop appears.
    PanelMaterialShop::materialIndex = index;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::CookingMaterialShop);
}

void PanelBag::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
