#pragma once
// The extra-coins page: three coin offers side by side, each its own store item.
#include <cstddef>

#include "economy/PanelGiftBase.h"
#include "economy/StoreItem.h"

class PanelExtraGold : public PanelGiftBase {
public:
    static constexpr int kOfferCount = StoreItem::kExtraCoinsPackCount;
    // Offer index 0 to 2.
    void Buy(int index);

    void Init() override;
    void OnEnter() override;

protected:
    bool BonusWithX(std::size_t label) const override;
};
