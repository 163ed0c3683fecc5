#pragma once
// The progress pack's page: coins and four kinds of booster for one price.
#include <cstddef>

#include "economy/PanelGiftBase.h"

class PanelProgressPack : public PanelGiftBase {
public:
    void Buy();

    void Init() override;
    void OnEnter() override;

protected:
    bool BonusWithX(std::size_t label) const override;
};
