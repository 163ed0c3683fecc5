#pragma once
// A reward in the ten-entry layout every reward path shares: coins, lives (-1 labels unlimited lives),
// the seven boosters by booster index + 2, and undos.
#include <array>

using BonusVector = std::array<int, 10>;
