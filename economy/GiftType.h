#pragma once
// The seven gift packs. A member's name is the pack's element in the "GiftData" resource and part of
// the pack's saved keys; no member has the value 0.
#include <array>
#include <cstddef>
#include <string_view>

// TimerGiftIcon names it as its own GiftType too.
enum class GiftType {
    StarterPack = 1,
    ProgressBooster = 2,
    ExtraCoins = 3,
    FireworkBlast = 4,
    LivesBundle = 5,
    SeasonGift = 6,
    JokerPack = 7,
};

inline constexpr int kGiftTypeCount = 7;

inline constexpr std::array<std::string_view, kGiftTypeCount> kGiftTypeNames = {
    "StarterPack", "ProgressBooster", "ExtraCoins", "FireworkBlast", "LivesBundle", "SeasonGift", "JokerPack",
};

// The member's name; empty for a value outside the enumeration.
inline constexpr std::string_view GiftTypeName(GiftType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= kGiftTypeCount ? kGiftTypeNames[static_cast<std::size_t>(value - 1)]
                                                 : std::string_view{};
}
