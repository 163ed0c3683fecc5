#pragma once
// The firework pack's page: Fireworks boosters and coins for one price.
#include <cstddef>

#include "economy/PanelGiftBase.h"

class PanelToolGift : public PanelGiftBase {
public:
    void Buy();

    void Init() override;
    void OnEnter() override;

protected:
    bool BonusWithX(std::size_t label) const override;
};
