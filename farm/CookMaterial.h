#pragma once
// The kitchen's seventeen materials; the value indexes their pictures, names, prices and stock keys.
#include <array>
#include <string_view>

enum class CookMaterial {
    Beef,
    Bread,
    Cheese,
    Chicken,
    Egg,
    Flour,
    Ketchup,
    Mustard,
    Onion,
    Pepper,
    Potato,
    Sausage,
    SoySauce,
    Tomato,
    Vegetables,
    Lemon,
    Salt,
};

inline constexpr int kCookMaterialCount = 17;

inline constexpr std::array<std::string_view, kCookMaterialCount> kCookMaterialNames = {
    "Beef",   "Bread",  "Cheese",  "Chicken",  "Egg",    "Flour",      "Ketchup", "Mustard", "Onion",
    "Pepper", "Potato", "Sausage", "SoySauce", "Tomato", "Vegetables", "Lemon",   "Salt",
};
