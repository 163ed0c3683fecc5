/*
 * Sets up the joker page with a countdown and turns a row's tap into its store item, refusing an
 * index outside the offers.
 */
#include "economy/PanelJokerPack.h"

#include <string>

#include "economy/StoreItem.h"
#include "engine/core/Log.h"
#include "foundation/PanelManager.h"

void PanelJokerPack::Init() {
    InitPage(GiftType::JokerPack, true);
}

void PanelJokerPack::OnEnter() {
    EnterPage();
}

// The jokers and the coins of every row read as plain numbers.
bool PanelJokerPack::BonusWithX(std::size_t) const {
    return false;
}

void PanelJokerPack::Buy(int index) {
    if (index < 0 || index >= kOfferCount) {
        engine::Log::Error("PanelJokerPack", "no joker pack " + std::to_string(index));
        return;
    }
    // The store items are consecutive: row 2 buys kJokerPack + 2.
    BuyStoreItem(StoreItem::kJokerPack + index);
}

void PanelJokerPack::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
