/*
 * Holds the recipe and order tables and turns them into the answers the kitchen's panels need.
 * RecipeSlots folds a dish's unit list into material counts, IsReady compares these with the
 * stock, and Cook uses both before it pays lives and takes materials. OpenOrders filters the order
 * table by progress, and MatchingOrder picks from it the key that can be passed to Cook. No state
 * is kept here: stock, order marks and lives are held by DataManager and LivesModel.
 */
#include "farm/Cooking.h"

#include <algorithm>

#include "economy/LivesModel.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "localization/MultiLanguage.h"

namespace {

using M = CookMaterial;

// n units of material m.
void Units(std::vector<int>& list, M m, int n) {
    list.insert(list.end(), static_cast<size_t>(n), static_cast<int>(m));
}

std::vector<int> Recipe(std::initializer_list<std::pair<M, int>> parts) {
    std::vector<int> list;
    for (const auto& [m, n] : parts) Units(list, m, n);
    return list;
}

int Dish(CookMenuType d) {
    return static_cast<int>(d);
}

}  // namespace

// Each dish uses at most four materials, which is as many slots as IsReady looks at. A fifth would
// be taken by Cook without having been tested.
const std::map<int, std::vector<int>> Cooking::cookFood = {
    {Dish(CookMenuType::FrenchFries), Recipe({{M::Potato, 3}, {M::Ketchup, 2}})},
    {Dish(CookMenuType::Steak), Recipe({{M::Beef, 2}, {M::Vegetables, 2}, {M::Salt, 1}, {M::Lemon, 1}})},
    {Dish(CookMenuType::RoastChicken),
     Recipe({{M::Chicken, 2}, {M::SoySauce, 1}, {M::Salt, 1}, {M::Lemon, 2}})},
    {Dish(CookMenuType::HotDog), Recipe({{M::Bread, 6}, {M::Sausage, 3}, {M::Mustard, 3}})},
    {Dish(CookMenuType::Pasta), Recipe({{M::Flour, 9}, {M::Beef, 4}, {M::Salt, 3}, {M::Tomato, 4}})},
    {Dish(CookMenuType::Barbecue), Recipe({{M::Beef, 8}, {M::Onion, 8}, {M::Tomato, 8}, {M::Salt, 4}})},
    {Dish(CookMenuType::ChickenRoll),
     Recipe({{M::Flour, 5}, {M::Chicken, 8}, {M::Tomato, 7}, {M::Vegetables, 6}})},
    {Dish(CookMenuType::Hamburger), Recipe({{M::Bread, 6}, {M::Egg, 3}, {M::Cheese, 6}, {M::Beef, 3}})},
    {Dish(CookMenuType::Pizza), Recipe({{M::Beef, 4}, {M::Pepper, 4}, {M::Flour, 8}, {M::Cheese, 9}})},
};

// A dish may stand under several keys, each an order of its own: FrenchFries is ordered at 1, 54
// and 108. A key added here needs its entry in cookOrderBonus too, or it pays the single life of
// an unknown key.
const std::map<int, int> Cooking::cookOrder = {
    {1, Dish(CookMenuType::FrenchFries)},   {6, Dish(CookMenuType::Steak)},
    {11, Dish(CookMenuType::RoastChicken)}, {17, Dish(CookMenuType::HotDog)},
    {26, Dish(CookMenuType::Pasta)},        {37, Dish(CookMenuType::Barbecue)},
    {54, Dish(CookMenuType::FrenchFries)},  {55, Dish(CookMenuType::ChickenRoll)},
    {73, Dish(CookMenuType::Hamburger)},    {90, Dish(CookMenuType::Pizza)},
    {108, Dish(CookMenuType::FrenchFries)}, {121, Dish(CookMenuType::Steak)},
};

const std::map<int, int> Cooking::cookOrderBonus = {
    {1, 1},  {6, 1},  {11, 2}, {17, 2}, {26, 2},  {37, 3},
    {54, 2}, {55, 3}, {73, 3}, {90, 4}, {108, 1}, {121, 1},
};

// The first index is the material less 15, so Lemon is 0 and Salt 1; the second is the language
// column less 1.
const std::array<std::array<std::string_view, 20>, 2> Cooking::kOwnMaterialNames = {{
    {"Lemon", "Limón",  "Limão", "ليمون", "Citron",  "レモン", "Zitrone", "레몬",    "檸檬",   "नींबू",
     "Лимон", "Limone", "Lemon", "Limon", "Citroen", "Citron", "Lămâie",  "Cytryna", "Λεμόνι", "Citrom"},
    {"Salt", "Sal",  "Sal",   "ملح", "Sel",  "塩",   "Salz", "소금", "鹽",    "नमक",
     "Соль", "Sale", "Garam", "Tuz", "Zout", "Salt", "Sare", "Sól",  "Αλάτι", "Só"},
}};

// FrenchFries, stored as three Potato and two Ketchup entries, gives {10, 3} and {6, 2}. An
// unknown dish gives an empty list.
std::vector<Cooking::Slot> Cooking::RecipeSlots(int dish) {
    std::vector<Slot> slots;
    auto recipe = cookFood.find(dish);
    if (recipe == cookFood.end()) return slots;
    for (int material : recipe->second) {
        auto slot = std::find_if(slots.begin(), slots.end(),
                                 [material](const Slot& s) { return s.material == material; });
        if (slot == slots.end())
            slots.push_back({material, 1});
        else
            ++slot->count;
    }
    return slots;
}

// An empty list passes, so callers rule out unknown dishes themselves, as the overload below and
// Cook do.
bool Cooking::IsReady(const std::vector<Slot>& slots) {
    const size_t looked = std::min<size_t>(slots.size(), 4);
    for (size_t i = 0; i < looked; ++i)
        if (DataManager::GetMaterialCount(slots[i].material) < slots[i].count) return false;
    return true;
}

bool Cooking::IsReady(int dish) {
    return cookFood.count(dish) != 0 && IsReady(RecipeSlots(dish));
}

// A key must be reached and also lie below levelIndexMax. The map is sorted, which makes the
// result ascending.
std::vector<int> Cooking::OpenOrders() {
    LevelDataManager& levels = LevelDataManager::Instance();
    const int open = levels.OpenLevelsCount();
    std::vector<int> keys;
    for (const auto& [key, dish] : cookOrder)
        if (key < levels.levelIndexMax && key <= open) keys.push_back(key);
    return keys;
}

// The lowest key wins: with 60 levels open and order 1 done, FrenchFries gives 54. 0 can stand for
// none because no order has that key.
int Cooking::MatchingOrder(int dish) {
    for (int key : OpenOrders())
        if (cookOrder.at(key) == dish && !DataManager::GetOrderStatus(key)) return key;
    return 0;
}

// The fallback uses at(), which throws on a missing key, so kNoOrderKey must keep its entry in the
// bonus table.
int Cooking::OrderLives(int key) {
    auto bonus = cookOrderBonus.find(key);
    return bonus == cookOrderBonus.end() ? cookOrderBonus.at(kNoOrderKey) : bonus->second;
}

// The two keys are separate: bonusKey only sets the lives, orderKey only names the order to mark.
// A cooking that fulfils no order passes 0 as orderKey and still pays.
int Cooking::Cook(int dish, int bonusKey, int orderKey) {
    const std::vector<Slot> slots = RecipeSlots(dish);
    // Tested again here, before the transaction opens, so an unready dish leaves nothing to undo.
    if (slots.empty() || !IsReady(slots)) return 0;
    const int lives = OrderLives(bonusKey);
    // The lives, the order and the stock land together: a crash between them must neither take the
    // materials without paying nor pay twice for one order.
    engine::KeyValueStore::Transaction cooking(engine::Preferences::Store());
    LivesModel::Instance().AddLives(lives);
    if (orderKey != 0) DataManager::SetOrderStatus(orderKey, true);
    for (const Slot& slot : slots) DataManager::ChangeMaterialCount(slot.material, -slot.count);
    if (!cooking.Commit())
        engine::Log::Error("Cooking", "the cooking of dish " + std::to_string(dish) + " could not be saved");
    return lives;
}

// HotDog, dish 3, reads row 129. A dish out of range gives an empty name.
std::string Cooking::FoodName(int dish) {
    if (dish < 0 || dish >= kCookMenuTypeCount) return {};
    return MultiLanguage::GetLanguageStringById(kFoodNameRow + dish);
}

std::string Cooking::MaterialName(int material) {
    if (material < 0 || material >= kCookMaterialCount) return {};
    if (material < kMaterialRows) return MultiLanguage::GetLanguageStringById(kMaterialNameRow + material);
    const int column = MultiLanguage::GetLangageId();
    const auto& names = kOwnMaterialNames[static_cast<size_t>(material - kMaterialRows)];
    // Columns count from 1, so column 3 reads index 2; a column outside 1 to 20 falls back to the
    // first.
    const size_t index = column >= 1 && column <= 20 ? static_cast<size_t>(column - 1) : 0;
    return std::string(names[index]);
}
