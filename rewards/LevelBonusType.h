#pragma once
// The kinds of reward of a timed quest; read by member name from the quest list.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

enum class LevelBonusType {
    Gold = 0,
    Life,
    Joker,
    Add5Card,
    Hammer,
    Rocket,
    CardsFaceup,
    SeeNextCard,
    RemoveAllBlockers,
    Undo,
};

inline constexpr int kLevelBonusTypeCount = 10;

inline constexpr std::array<std::string_view, kLevelBonusTypeCount> kLevelBonusTypeNames = {
    "Gold",   "Life",        "Joker",       "Add5Card",          "Hammer",
    "Rocket", "CardsFaceup", "SeeNextCard", "RemoveAllBlockers", "Undo",
};

inline std::string_view LevelBonusTypeName(LevelBonusType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kLevelBonusTypeNames.size() ? kLevelBonusTypeNames[index] : std::string_view{};
}

// The member whose name is exactly `name`; empty for any other text.
inline std::optional<LevelBonusType> ParseLevelBonusType(std::string_view name) {
    for (std::size_t i = 0; i < kLevelBonusTypeNames.size(); ++i)
        if (kLevelBonusTypeNames[i] == name) return static_cast<LevelBonusType>(i);
    return std::nullopt;
}
