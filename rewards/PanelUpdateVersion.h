#pragma once
// The update notice, a stack panel: thanks the player for the new version and pays 100 coins through
// the reward panel, once per version.
#include "foundation/PanelBase.h"

class PanelUpdateVersion : public PanelBase {
public:
    static constexpr int kCoins = 100;
    // The version whose notice has paid, so each version pays once.
    static constexpr const char* kPaidVersionKey = "UpdateVersionPaid";

    void ButtonAwesome();
    void AddGold();
    // Pays the coins unless this version has paid already; false when it had.
    static bool AddGoldOnce();
    void Exit();
};
