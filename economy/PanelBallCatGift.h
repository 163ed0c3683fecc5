#pragma once
// The sweet-gift offer (PanelType::SweetGift): one pack of lives and boosters for real money. Leaving it
// during a level on the board ends that level as lost, bought or not.
#include "foundation/PanelBase.h"

class PanelBallCatGift : public PanelBase {
public:
    // Closes the panel first, then starts the purchase.
    void Buy();
    void Exit();

    // Whether leaving the offer now ends a level: only one being played on the board.
    static bool LevelInPlay();
};
