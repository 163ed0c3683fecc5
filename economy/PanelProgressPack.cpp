/*
 * Fills in the shared gift page for the progress pack; BonusWithX is false only for the coin
 * label.
 */
#include "economy/PanelProgressPack.h"

#include "economy/StoreItem.h"

void PanelProgressPack::Init() {
    InitPage(GiftType::ProgressBooster, true);
}

void PanelProgressPack::OnEnter() {
    EnterPage();
}

// Entry 0 is the coins.
bool PanelProgressPack::BonusWithX(std::size_t label) const {
    return label != 0;
}

void PanelProgressPack::Buy() {
    BuyStoreItem(StoreItem::kProgressPack);
}
