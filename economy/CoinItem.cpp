/*
 * Shows the coin balance and opens the coin shop on a tap. The subscription lasts only while the
 * counter is enabled, so OnEnable reads the balance afresh to make up for changes missed while
 * hidden.
 */
#include "economy/CoinItem.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

void CoinItem::OnEnable() {
    goldChanged_ = DataManager::OnGoldChange.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void CoinItem::OnDisable() {
    goldChanged_.Reset();
}

void CoinItem::RefreshContent() {
    if (engine::Text* text = TextCount) text->SetText(std::to_string(DataManager::GetGoldCount()));
}

void CoinItem::OnButtonTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
}
