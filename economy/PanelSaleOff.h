#pragma once
// The starter pack's page: jokers and coins for one price.
#include <cstddef>

#include "economy/PanelGiftBase.h"

class PanelSaleOff : public PanelGiftBase {
public:
    void Buy();

    void Init() override;
    void OnEnter() override;

protected:
    bool BonusWithX(std::size_t label) const override;
};
