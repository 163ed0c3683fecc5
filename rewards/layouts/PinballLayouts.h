#pragma once
// Registers the pinball jackpot board ("UIJackpot"): its pin field, walls, prize slots and ball as
// bodies of the 2D physics, and around the board the drop, exit, store and like buttons with the
// coin, free-drop and previous-winner labels.
#include <array>

#include "rewards/JackpotModle.h"

class PinballLayouts {
public:
    // The board's field in its own units (the ball rests at (0, -20)).
    static constexpr float kFieldHalfWidth = 300;
    static constexpr float kBallRadius = 14;
    static constexpr float kPinRadius = 7;
    static constexpr int kSlotCount = 10;
    // The static slots' floor and the dividers between them.
    static constexpr float kSlotFloorY = -550;
    static constexpr float kDividerTop = -476;
    // Each slot's prize, by slot index; slot 5 is the Jackpot slot sliding above the others, which
    // stand left to right in the order of the remaining indices.
    static constexpr std::array<BonusType, kSlotCount> kSlotTypes = {
        BonusType::Common,    BonusType::Uncommon, BonusType::Unusual, BonusType::Rare,
        BonusType::Legendary, BonusType::Jackpot,  BonusType::Rare,    BonusType::Unusual,
        BonusType::Uncommon,  BonusType::Common,
    };
    // Ball physics: gravity is the world's times this, the bounce and sideways spread of a release.
    static constexpr float kBallGravityScale = 3;
    static constexpr float kBallBounce = 0.35f;
    static constexpr float kPinBounce = 0.5f;
    static constexpr float kReleaseSpread = 90;

    // Safe to call more than once.
    static void Register();
};
