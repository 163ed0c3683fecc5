/*
 * Fills in the shared gift page for the starter pack; BonusWithX is false only for the coin label.
 */
#include "economy/PanelSaleOff.h"

#include "economy/StoreItem.h"

void PanelSaleOff::Init() {
    InitPage(GiftType::StarterPack, true);
}

void PanelSaleOff::OnEnter() {
    EnterPage();
}

// Entry 1 is the coins.
bool PanelSaleOff::BonusWithX(std::size_t label) const {
    return label != 1;
}

void PanelSaleOff::Buy() {
    BuyStoreItem(StoreItem::kSaleGift);
}
