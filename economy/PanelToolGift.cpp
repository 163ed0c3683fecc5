/*
 * Fills in the shared gift page for the firework pack; BonusWithX is false only for the coin
 * label.
 */
#include "economy/PanelToolGift.h"

#include "economy/StoreItem.h"

void PanelToolGift::Init() {
    InitPage(GiftType::FireworkBlast, true);
}

void PanelToolGift::OnEnter() {
    EnterPage();
}

// Entry 1 is the coins.
bool PanelToolGift::BonusWithX(std::size_t label) const {
    return label != 1;
}

void PanelToolGift::Buy() {
    BuyStoreItem(StoreItem::kFireworkPack);
}
