#pragma once
// The lives bundle's page: lives and coins for one price.
#include <cstddef>

#include "economy/PanelGiftBase.h"

class PanelLifeGift : public PanelGiftBase {
public:
    void Buy();

    void Init() override;
    void OnEnter() override;

protected:
    bool BonusWithX(std::size_t label) const override;
};
