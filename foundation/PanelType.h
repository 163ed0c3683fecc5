/*
 * Ties each panel kind to its text name through one table that follows the enum's order. Turning a
 * kind into text is an index into that table, and turning text into a kind is a search whose
 * position is cast back to the enum. Both directions therefore depend on the enum and the table
 * being edited together.
 */
#pragma once
// The kinds of panel of the stack framework (PanelManager). A member's name is also the name of the
// panel's child object under the manager and of the layout it is built from.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// No member has an explicit value, so they number from 0 to 55 in the order written. Inserting one
// in the middle shifts the number of each member after it, and its name must go in at the same
// position of kPanelTypeNames.
enum class PanelType {
    UIFlowers,
    Wait,
    GetSeed,
    CloseAds,
    TaskBonus,
    ToolInfo,
    UpdateVersion,
    PassVideoNotReady,
    PassVideo,
    TimerGift1,
    VideoAgain,
    FlyVideoBonus,
    SaveArea,
    Video,
    PiggyBankBonus,
    PiggyBank,
    UISetting,
    ToolUnLock,
    ToolShop,
    ToolShop2,
    LivesShop,
    Gift,
    Help,
    UIRateUS,
    Skin,
    QuitLevel,
    GoldShop,
    ToolUseTip,
    Language,
    BonusGet,
    BoxBonus,
    BoxBonusPanel,
    Fish,
    Food,
    ExpandFarm,
    DailyTask,
    Achievement,
    UISpin,
    Animal,
    MoreGame,
    CookBag,
    CookMenu,
    CookingUnlockFood,
    Cooking,
    CookingMaterialShop,
    CookingOrder,
    CookingBonus,
    BoxInfo,
    SaleOffBonus,
    UIDailyLogin,
    StarBonusInfo,
    StarBonus,
    SweetGift,
    UIPlayGoal,
    FreeCoinsAndBoosters,
    BuyClothes,
};

// Kept by hand, equal to the number of members. Raised without a new name, it would leave an empty
// last entry in the table; a name too many does not compile.
inline constexpr int kPanelTypeCount = 56;

// The member's name, in member order.
inline constexpr std::array<std::string_view, kPanelTypeCount> kPanelTypeNames = {
    "UIFlowers",
    "Wait",
    "GetSeed",
    "CloseAds",
    "TaskBonus",
    "ToolInfo",
    "UpdateVersion",
    "PassVideoNotReady",
    "PassVideo",
    "TimerGift1",
    "VideoAgain",
    "FlyVideoBonus",
    "SaveArea",
    "Video",
    "PiggyBankBonus",
    "PiggyBank",
    "UISetting",
    "ToolUnLock",
    "ToolShop",
    "ToolShop2",
    "LivesShop",
    "Gift",
    "Help",
    "UIRateUS",
    "Skin",
    "QuitLevel",
    "GoldShop",
    "ToolUseTip",
    "Language",
    "BonusGet",
    "BoxBonus",
    "BoxBonusPanel",
    "Fish",
    "Food",
    "ExpandFarm",
    "DailyTask",
    "Achievement",
    "UISpin",
    "Animal",
    "MoreGame",
    "CookBag",
    "CookMenu",
    "CookingUnlockFood",
    "Cooking",
    "CookingMaterialShop",
    "CookingOrder",
    "CookingBonus",
    "BoxInfo",
    "SaleOffBonus",
    "UIDailyLogin",
    "StarBonusInfo",
    "StarBonus",
    "SweetGift",
    "UIPlayGoal",
    "FreeCoinsAndBoosters",
    "BuyClothes",
};

// A negative value becomes a huge index in the cast, so the one comparison covers both ends of the
// range. Out of range gives an empty view.
inline std::string_view PanelTypeName(PanelType type) {
    const auto index = static_cast<size_t>(type);
    return index < kPanelTypeNames.size() ? kPanelTypeNames[index] : std::string_view{};
}

// The member of that name, or none.
inline std::optional<PanelType> ParsePanelType(std::string_view name) {
    // The match is exact, case included: "UISetting" is found at index 16, while "uisetting" gives
    // no value.
    for (size_t i = 0; i < kPanelTypeNames.size(); ++i)
        if (kPanelTypeNames[i] == name) return static_cast<PanelType>(i);
    return std::nullopt;
}
