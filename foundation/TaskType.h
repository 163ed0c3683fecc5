#pragma once
// What the timed quest counts; saved by member name under "LevelTaskType".
#include <array>
#include <optional>
#include <string_view>

enum class TaskType {
    CardJ = 0,
    CardQ,
    CardK,
    CardA,
    CardSpade,
    CardHeart,
    CardClub,
    CardDiamond,
    PlayCount,
    WinCount,
    SeedCount,
};

inline constexpr std::array<std::string_view, 11> kTaskTypeNames = {
    "CardJ",    "CardQ",       "CardK",     "CardA",    "CardSpade", "CardHeart",
    "CardClub", "CardDiamond", "PlayCount", "WinCount", "SeedCount",
};

inline std::string_view TaskTypeName(TaskType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTaskTypeNames.size() ? kTaskTypeNames[index] : std::string_view{};
}

// The member whose name is exactly `name`; empty for any other text.
inline std::optional<TaskType> ParseTaskType(std::string_view name) {
    for (std::size_t i = 0; i < kTaskTypeNames.size(); ++i)
        if (kTaskTypeNames[i] == name) return static_cast<TaskType>(i);
    return std::nullopt;
}
