/*
 * Binds the shared gift-page calls to the extra-coins pack and turns an offer index into its store
 * item.
 */
#include "economy/PanelExtraGold.h"

#include <string>

#include "economy/StoreItem.h"
#include "engine/core/Log.h"

void PanelExtraGold::Init() {
    InitPage(GiftType::ExtraCoins, true);
}

void PanelExtraGold::OnEnter() {
    EnterPage();
}

// Every entry is a coin amount.
bool PanelExtraGold::BonusWithX(std::size_t) const {
    return false;
}

void PanelExtraGold::Buy(int index) {
    if (index < 0 || index >= kOfferCount) {
        engine::Log::Error("PanelExtraGold", "no extra-coins offer " + std::to_string(index));
        return;
    }
    // Offer ids run consecutively from kExtraCoinsPack, which is index 0; the range check above
    // keeps the sum within this pack.
    BuyStoreItem(StoreItem::kExtraCoinsPack + index);
}
