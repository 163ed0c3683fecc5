#pragma once
// The kinds of reward item the chests and the daily login pay out, by value; a kind's member name is
// part of the item reported to the Android side ("chest_booster_Boost3").
#include <array>
#include <cstddef>
#include <string_view>

enum class GameItem {
    Gems = 0,
    Coins = 1,
    Lives = 2,
    Points = 3,
    // Boost1 to Boost8 stand for the booster whose BoosterType value is one less (Boost8 the undo);
    // Boost9 and Boost10 name no booster.
    Boost1 = 4,
    Boost2 = 5,
    Boost3 = 6,
    Boost4 = 7,
    Boost5 = 8,
    Boost6 = 9,
    Boost7 = 10,
    Boost8 = 11,
    Boost9 = 12,
    Boost10 = 13,
    JackpotDrop = 14,
    UnlimitedLives = 15,
};

inline constexpr int kGameItemCount = 16;

inline constexpr std::array<std::string_view, kGameItemCount> kGameItemNames = {
    "Gems",   "Coins",  "Lives",  "Points", "Boost1", "Boost2",  "Boost3",      "Boost4",
    "Boost5", "Boost6", "Boost7", "Boost8", "Boost9", "Boost10", "JackpotDrop", "UnlimitedLives",
};

// The member's name; empty for a value outside the enumeration.
inline constexpr std::string_view GameItemName(GameItem item) {
    const int value = static_cast<int>(item);
    return value >= 0 && value < kGameItemCount ? kGameItemNames[static_cast<std::size_t>(value)]
                                                : std::string_view{};
}
