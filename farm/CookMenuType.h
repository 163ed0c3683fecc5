#pragma once
// The kitchen's nine dishes; the value indexes their pictures, names, prices, recipes and saved keys.
#include <array>
#include <string_view>

enum class CookMenuType {
    FrenchFries,
    Steak,
    RoastChicken,
    HotDog,
    Pasta,
    Barbecue,
    ChickenRoll,
    Hamburger,
    Pizza,
};

inline constexpr int kCookMenuTypeCount = 9;

inline constexpr std::array<std::string_view, kCookMenuTypeCount> kCookMenuTypeNames = {
    "FrenchFries", "Steak",       "RoastChicken", "HotDog", "Pasta",
    "Barbecue",    "ChickenRoll", "Hamburger",    "Pizza",
};
