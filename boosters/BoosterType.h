#pragma once
// The kinds of booster, by value: 0 to 6 are the booster index of the bar, the shops and the saved
// counts "Tool" + i; Undo stands for the undo; Count is the number of kinds.
#include <array>
#include <cstddef>
#include <string_view>

enum class BoosterType {
    Joker = 0,
    Hammer = 1,
    Add5Cards = 2,
    AllFaceUp = 3,
    ForeseeACard = 4,
    RemoveBarrier = 5,
    Fireworks = 6,
    Undo = 7,
    Count = 8,
};

inline constexpr int kBoosterTypeCount = 9;

inline constexpr std::array<std::string_view, kBoosterTypeCount> kBoosterTypeNames = {
    "Joker",         "Hammer",    "Add5Cards", "AllFaceUp", "ForeseeACard",
    "RemoveBarrier", "Fireworks", "Undo",      "Count",
};

// The member's name, used as text in saved keys and reports ("booster_count_Hammer"); empty for a
// value outside the enumeration.
inline constexpr std::string_view BoosterTypeName(BoosterType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < kBoosterTypeCount ? kBoosterTypeNames[static_cast<std::size_t>(value)]
                                                   : std::string_view{};
}
