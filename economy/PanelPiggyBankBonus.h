#pragma once
// The older piggy-bank payout of the stack framework: the piggy's coins paid through the reward panel.
#include "foundation/PanelBase.h"

class PanelPiggyBankBonus : public PanelBase {
public:
    // Written only; nothing reads it.
    static constexpr const char* kPiggyBankOpenKey = "PiggyBankOpen";

    // Closes this panel and opens the reward panel with the piggy's coins, which empties the piggy.
    void GetBonus();
};
