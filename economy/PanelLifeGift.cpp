/*
 * Runs the lives bundle as a countdown page whose one buy control orders a single store item.
 */
#include "economy/PanelLifeGift.h"

#include "economy/StoreItem.h"

void PanelLifeGift::Init() {
    InitPage(GiftType::LivesBundle, true);
}

void PanelLifeGift::OnEnter() {
    EnterPage();
}

// Entry 1 is the coins.
bool PanelLifeGift::BonusWithX(std::size_t label) const {
    return label != 1;
}

void PanelLifeGift::Buy() {
    BuyStoreItem(StoreItem::kLivesBundle);
}
