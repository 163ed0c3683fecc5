#pragma once
// The kitchen's rules: the unlock levels and prices, the recipes, the orders and their lives, and what
// the kitchen's panels share of them (a dish's recipe slots, whether it is ready, the open orders, the
// order a cooking fulfils) and the cooking itself as one saved step. The kitchen view holds one.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "farm/CookMaterial.h"
#include "farm/CookMenuType.h"

class Cooking : public engine::Component {
public:
    // By dish: the open levels from which it unlocks by itself, and its price in coins.
    static constexpr std::array<int, kCookMenuTypeCount> unlockFoodLevel = {1,  10, 15, 20, 25,
                                                                            30, 35, 40, 45};
    static constexpr std::array<int, kCookMenuTypeCount> foodPrice = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    // Coins per unit, by material.
    static constexpr std::array<int, kCookMaterialCount> materialPrice = {10, 10, 10, 10, 10, 10, 10, 10, 10,
                                                                          10, 10, 10, 10, 10, 10, 10, 10};
    // Units in the material shop's three packs.
    static constexpr std::array<int, 3> packUnits = {1, 3, 10};

    // Dish to its material units, one entry per unit, the units of one material together; the order
    // fixes the order of the recipe slots.
    static const std::map<int, std::vector<int>> cookFood;
    // Order key (the open levels from which it is open) to its dish, and to the lives it pays.
    static const std::map<int, int> cookOrder;
    static const std::map<int, int> cookOrderBonus;

    // Text rows of the names: dish d at 126 + d, material m at 108 + m for the first fifteen.
    static constexpr int kFoodNameRow = 126;
    static constexpr int kMaterialNameRow = 108;
    static constexpr int kMaterialRows = 15;
    // The names of Lemon and Salt, which have no row, in the text table's column order.
    static const std::array<std::array<std::string_view, 20>, 2> kOwnMaterialNames;

    // The key whose lives a cooking pays when it fulfils no order: one life.
    static constexpr int kNoOrderKey = 1;

    struct Slot {
        int material = 0;
        int count = 0;
        bool operator==(const Slot&) const = default;
    };
    // The dish's recipe slots: a slot per material in order of first appearance, with its units.
    static std::vector<Slot> RecipeSlots(int dish);
    // Whether the stock covers each of the first four slots.
    static bool IsReady(const std::vector<Slot>& slots);
    static bool IsReady(int dish);
    // The keys of the orders open at the current open levels, ascending.
    static std::vector<int> OpenOrders();
    // The first open order of this dish not yet done, or 0 when there is none.
    static int MatchingOrder(int dish);
    // The lives a cooking paying this key's bonus gives (one for an unknown key).
    static int OrderLives(int key);

    // Cooks the dish in one saved step: pays the lives of bonusKey, marks orderKey done when it is not
    // 0, and takes the recipe's units from the stock, all in one store transaction. Returns the lives
    // paid (0 and nothing changes when the dish is not ready).
    static int Cook(int dish, int bonusKey, int orderKey);

    // The name of a dish and of a material in the player's language.
    static std::string FoodName(int dish);
    static std::string MaterialName(int material);
};
