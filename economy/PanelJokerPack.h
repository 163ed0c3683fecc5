#pragma once
// The joker packs' page: three rows of jokers and coins, each its own store item; it closes the
// pack panel itself.
#include <cstddef>

#include "economy/PanelGiftBase.h"
#include "economy/StoreItem.h"

class PanelJokerPack : public PanelGiftBase {
public:
    static constexpr int kOfferCount = StoreItem::kJokerPackCount;
    // Row index 0 to 2.
    void Buy(int index);
    void Exit();

    void Init() override;
    void OnEnter() override;

protected:
    bool BonusWithX(std::size_t label) const override;
};
