// The kitchen's rules and the cooking: recipe slots, the ready test, the orders open by level and the
// order a cooking fulfils; then a table of dishes cooked through the cooking panel, with and without
// materials, buying the missing units, with too few coins, with and without an open order, and the
// timed sequence with its hearts, whose lives are saved with the cooking.
#include "farm/Cooking.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "farm/CookScene.h"
#include "farm/PanelCooking.h"
#include "foundation/DataManager.h"
#include "foundation/PanelType.h"
#include "foundation/UISuccessful.h"
#include "tests/farm/KitchenFixture.h"

namespace {

using M = CookMaterial;
using Units = std::vector<std::pair<M, int>>;

// The rules take dishes and materials as plain ints, so these two helpers keep the enum names
// readable in the tests.
int D(CookMenuType d) {
    return static_cast<int>(d);
}
int Mat(M m) {
    return static_cast<int>(m);
}

class CookingTest : public farmtest::KitchenFixture {
protected:
    // Sets the listed materials and leaves the stock of the others as it was.
    void Fill(const Units& stock) {
        for (const auto& [m, n] : stock) SetStock(m, n);
    }
};

TEST_F(CookingTest, RecipeSlotsFollowTheOrderOfFirstAppearance) {
    using S = Cooking::Slot;
    // A recipe's units are gathered into one slot per material, with the number needed, in the
    // order in which the materials first appear. The panel's slot indices follow this order.
    EXPECT_EQ(Cooking::RecipeSlots(D(CookMenuType::FrenchFries)),
              (std::vector<S>{{Mat(M::Potato), 3}, {Mat(M::Ketchup), 2}}));
    EXPECT_EQ(
        Cooking::RecipeSlots(D(CookMenuType::Pasta)),
        (std::vector<S>{{Mat(M::Flour), 9}, {Mat(M::Beef), 4}, {Mat(M::Salt), 3}, {Mat(M::Tomato), 4}}));
    EXPECT_EQ(
        Cooking::RecipeSlots(D(CookMenuType::RoastChicken)),
        (std::vector<S>{{Mat(M::Chicken), 2}, {Mat(M::SoySauce), 1}, {Mat(M::Salt), 1}, {Mat(M::Lemon), 2}}));
    // A number that is no dish gives no slots instead of failing.
    EXPECT_TRUE(Cooking::RecipeSlots(99).empty());
}

TEST_F(CookingTest, ASlotOfNineIsReadyWithNineInStockAndNotWithEight) {
    // The other three materials are exactly enough, so the Flour alone decides between 8 and 9.
    Fill({{M::Beef, 4}, {M::Salt, 3}, {M::Tomato, 4}, {M::Flour, 8}});
    EXPECT_FALSE(Cooking::IsReady(D(CookMenuType::Pasta)));
    SetStock(M::Flour, 9);
    EXPECT_TRUE(Cooking::IsReady(D(CookMenuType::Pasta)));
}

TEST_F(CookingTest, OrdersOpenAsTheLevelsReachTheirKeys) {
    struct Case {
        int open;
        std::vector<int> keys;
    };
    // An order's key is also the number of open levels at which it opens: 16 still leaves three
    // orders, 17 adds the fourth. Beyond the last key, 121, nothing more is added.
    for (const Case& c :
         {Case{1, {1}}, Case{5, {1}}, Case{6, {1, 6}}, Case{11, {1, 6, 11}}, Case{16, {1, 6, 11}},
          Case{17, {1, 6, 11, 17}}, Case{54, {1, 6, 11, 17, 26, 37, 54}},
          Case{500, {1, 6, 11, 17, 26, 37, 54, 55, 73, 90, 108, 121}}}) {
        SetOpenLevels(c.open);
        EXPECT_EQ(Cooking::OpenOrders(), c.keys) << c.open << " open levels";
    }
}

TEST_F(CookingTest, TheMatchingOrderIsTheFirstOpenOneOfTheDishNotYetDone) {
    const int fries = D(CookMenuType::FrenchFries);
    SetOpenLevels(54);
    // The result is the order's key, and 0 means that no open order asks for the dish. French
    // Fries has two orders, 1 and 54, and the lower one is served first.
    EXPECT_EQ(Cooking::MatchingOrder(fries), 1);
    DataManager::SetOrderStatus(1, true);
    EXPECT_EQ(Cooking::MatchingOrder(fries), 54);
    EXPECT_EQ(Cooking::OrderLives(54), 2);
    DataManager::SetOrderStatus(54, true);
    EXPECT_EQ(Cooking::MatchingOrder(fries), 0);
    // Orders are not tied to the dishes' unlocks: Steak's order opens at 6, the dish at 10.
    SetOpenLevels(6);
    EXPECT_EQ(Cooking::MatchingOrder(D(CookMenuType::Steak)), 6);
    EXPECT_FALSE(DataManager::GetFoodStatus(D(CookMenuType::Steak)));
}

TEST_F(CookingTest, MaterialsWithoutARowHaveNamesInEveryLanguage) {
    EXPECT_EQ(Cooking::MaterialName(Mat(M::Beef)), "Beef");
    EXPECT_EQ(Cooking::MaterialName(Mat(M::Lemon)), "Lemon");
    // The language is looked up in the store on each call, so the change takes effect at once.
    store().SetString("Language", "Spanish");
    EXPECT_EQ(Cooking::MaterialName(Mat(M::Lemon)), "Limón");
    EXPECT_EQ(Cooking::MaterialName(Mat(M::Beef)), "Ternera");
    store().SetString("Language", "Hungarian");
    EXPECT_EQ(Cooking::MaterialName(Mat(M::Salt)), "Só");
    for (const auto& names : Cooking::kOwnMaterialNames)
        for (std::string_view name : names) EXPECT_FALSE(name.empty());
}

// ---- Cooking through the panel ----

struct DishCase {
    // Doubles as the test's name in the output, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest demands.
    const char* name;
    CookMenuType dish;
    // Cases that end in a cooked dish list exactly what the recipe needs, or less when the rest is
    // bought, because the test expects nothing to be left over.
    Units stock;
    int coins;
    bool buyMissing;
    int openLevels;
    // Keys of the orders fulfilled before the cooking, which decide whether another order is still
    // waiting for the dish.
    std::vector<int> doneBefore;
    // What follows: lives paid (0 = not cooked), coins left, orders done after.
    int lives;
    int coinsAfter;
    std::vector<int> doneAfter;
};

class CookDishTest : public CookingTest, public ::testing::WithParamInterface<DishCase> {};

TEST_P(CookDishTest, CookingPaysTheLivesOfItsOrderInTheSameSavedStep) {
    const DishCase& c = GetParam();
    // One life to begin with makes the expected count 1 + lives, whether or not the dish gets
    // cooked.
    SetLives(1);
    SetCoins(c.coins);
    SetOpenLevels(c.openLevels);
    Fill(c.stock);
    for (int key : c.doneBefore) DataManager::SetOrderStatus(key, true);
    // The panel takes its dish from this static, so it has to be set before the panel opens.
    PanelCooking::foodIndex = D(c.dish);
    auto* p = Open<PanelCooking>(PanelType::Cooking);
    ASSERT_NE(p, nullptr);
    if (c.buyMissing)
        for (int i = 0; i < PanelCooking::kSlotCount; ++i) p->BuyMaterial(i);
    // Called directly, even when the dish is not ready, so the refusal has to come from the method
    // itself and not from a disabled button.
    p->DoCooking();

    EXPECT_EQ(Lives(), 1 + c.lives);
    EXPECT_EQ(Coins(), c.coinsAfter);
    std::vector<int> done;
    // Collects the done orders in the table's own order, which the expected lists follow.
    for (const auto& [key, dish] : Cooking::cookOrder)
        if (DataManager::GetOrderStatus(key)) done.push_back(key);
    EXPECT_EQ(done, c.doneAfter);
    // A cooked dish uses up its units and closes the panel.
    if (c.lives > 0) {
        for (const Cooking::Slot& slot : Cooking::RecipeSlots(D(c.dish)))
            EXPECT_EQ(DataManager::GetMaterialCount(slot.material), 0) << "material " << slot.material;
        EXPECT_EQ(panels->panelStack.size(), 0u);
    }
    // Quitting at once keeps what the cooking paid; the hearts have not even set off.
    EXPECT_EQ(LivesAfterRestart(), 1 + c.lives);
}

// The bought fries lack two Potato and two Ketchup at 10 coins a unit: 100 - 40 = 60. With 10
// coins neither pair, at 20, can be paid, so the coins stay. A dish without an open order still
// pays one life and marks nothing as done: Steak with 5 open levels is one short of its order at
// 6. Otherwise the order sets the lives, 2 for order 54 and 4 for Pizza at 90.
INSTANTIATE_TEST_SUITE_P(
    Dishes, CookDishTest,
    ::testing::Values(DishCase{"FriesInStockFulfilTheFirstOrder",
                               CookMenuType::FrenchFries,
                               {{M::Potato, 3}, {M::Ketchup, 2}},
                               0,
                               false,
                               1,
                               {},
                               1,
                               0,
                               {1}},
                      DishCase{"FriesWithoutMaterialsAreNotCooked",
                               CookMenuType::FrenchFries,
                               {{M::Potato, 2}},
                               0,
                               false,
                               1,
                               {},
                               0,
                               0,
                               {}},
                      DishCase{"FriesWithTheMissingUnitsBought",
                               CookMenuType::FrenchFries,
                               {{M::Potato, 1}},
                               100,
                               true,
                               1,
                               {},
                               1,
                               60,
                               {1}},
                      DishCase{"TooFewCoinsForTheMissingUnits",
                               CookMenuType::FrenchFries,
                               {{M::Potato, 1}},
                               10,
                               true,
                               1,
                               {},
                               0,
                               10,
                               {}},
                      DishCase{"FriesAgainFulfilTheSecondFriesOrder",
                               CookMenuType::FrenchFries,
                               {{M::Potato, 3}, {M::Ketchup, 2}},
                               0,
                               false,
                               54,
                               {1},
                               2,
                               0,
                               {1, 54}},
                      DishCase{"AllFriesOrdersDonePayOneLife",
                               CookMenuType::FrenchFries,
                               {{M::Potato, 3}, {M::Ketchup, 2}},
                               0,
                               false,
                               60,
                               {1, 54},
                               1,
                               0,
                               {1, 54}},
                      DishCase{"SteakBeforeItsOrderOpensPaysOneLife",
                               CookMenuType::Steak,
                               {{M::Beef, 2}, {M::Vegetables, 2}, {M::Salt, 1}, {M::Lemon, 1}},
                               0,
                               false,
                               5,
                               {},
                               1,
                               0,
                               {}},
                      DishCase{"PizzaPaysItsOrdersFourLives",
                               CookMenuType::Pizza,
                               {{M::Beef, 4}, {M::Pepper, 4}, {M::Flour, 8}, {M::Cheese, 9}},
                               0,
                               false,
                               90,
                               {},
                               4,
                               0,
                               {90}}),
    [](const ::testing::TestParamInfo<DishCase>& info) { return info.param.name; });

TEST_F(CookingTest, TheCookButtonIsEnabledExactlyWhenTheDishIsReady) {
    PanelCooking::foodIndex = D(CookMenuType::FrenchFries);
    // Fills the first slot and leaves the second empty, so one panel shows both states: slot 0 is
    // marked done without a buy button, slot 1 offers its two missing units for 20.
    SetStock(M::Potato, 3);
    auto* p = Open<PanelCooking>(PanelType::Cooking);
    EXPECT_FALSE(p->cookingButton->interactable());
    EXPECT_TRUE(p->buyButton[1]->gameObject()->activeSelf());
    EXPECT_EQ(p->priceText[1]->text(), "20");
    EXPECT_EQ(p->materialCountText[1]->text(), "0/2");
    EXPECT_FALSE(p->buyButton[0]->gameObject()->activeSelf());
    EXPECT_TRUE(p->textDone[0]->activeSelf());
    // French Fries has two slots: the other two are hidden and empty.
    EXPECT_FALSE(p->materialImage[2]->gameObject()->parent()->activeSelf());
    EXPECT_EQ(p->materialCountText[3]->text(), "");
    SetCoins(20);
    // Buying fills the slot and must refresh the button in the open panel, without reopening it.
    // The 20 coins are exactly the price.
    p->BuyMaterial(1);
    EXPECT_TRUE(p->cookingButton->interactable());
    EXPECT_EQ(p->cookingButton->GetComponent<engine::Image>()->color(), PanelCooking::kWhite);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(CookingTest, TheSequencePlaysAfterTheSaveAndTheHeartsOnlyShowWhatWasPaid) {
    SetLives(1);
    SetOpenLevels(54);
    // With the first order done, the fries go to order 54, which pays two lives and therefore
    // sends two hearts.
    DataManager::SetOrderStatus(1, true);
    Fill({{M::Potato, 3}, {M::Ketchup, 2}});
    int finished = 0;
    PanelCooking::actionCookingFinish.Add([&finished] { ++finished; });
    PanelCooking::foodIndex = D(CookMenuType::FrenchFries);
    auto* p = Open<PanelCooking>(PanelType::Cooking);
    p->DoCooking();

    // The lives are saved at once, 1 + 2 = 3, long before any animation has run.
    EXPECT_EQ(Lives(), 3);
    // The kitchen's counter holds back the lives whose hearts have not landed yet.
    EXPECT_EQ(kitchen->livesText->text(), "1");
    EXPECT_EQ(kitchen->potAni->CurrentAnimationName(), "oppen");
    // Effects and hearts are counted as the kitchen's direct children by name, since the test
    // holds no pointers to them.
    const auto effects = [this] {
        int n = 0;
        for (engine::Transform* child : kitchen->transform().children())
            n += child->gameObject()->name() == "materialEffect";
        return n;
    };
    const auto hearts = [this] {
        int n = 0;
        for (engine::Transform* child : kitchen->transform().children())
            n += child->gameObject()->name() == KitchenLayouts::kHeartLayout;
        return n;
    };
    // One effect flies for each recipe slot, and French Fries has two.
    EXPECT_EQ(effects(), 2);
    harness.Advance(1.05);
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(kitchen->potAni->CurrentAnimationName(), "close");
    // 2.95 seconds after the start the cooking is still running; the next 0.1 seconds take it past
    // its end at about 3, when the chef claps, the listeners are told once and the popup opens.
    harness.Advance(1.9);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Popup(), nullptr);
    harness.Advance(0.1);
    EXPECT_EQ(kitchen->chefAni->CurrentAnimationName(), "clap");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Food1);
    ASSERT_NE(Popup(), nullptr);
    // The hearts set off between 2.2 and 2.35 seconds after the end of the cooking, one for each
    // life paid.
    harness.Advance(2.2);
    EXPECT_EQ(hearts(), 0);
    harness.Advance(0.15);
    EXPECT_EQ(hearts(), 2);
    // The hearts land one after the other, and each landing releases one life to the counter: "1"
    // while both are flying, then "2", then "3".
    harness.Advance(3.6);
    EXPECT_EQ(kitchen->livesText->text(), "1");
    harness.Advance(0.3);
    EXPECT_EQ(kitchen->livesText->text(), "2");
    harness.Advance(1.1);
    EXPECT_EQ(hearts(), 0);
    EXPECT_EQ(kitchen->livesText->text(), "3");
    // The saved lives have not changed since the start, so the hearts add nothing themselves.
    EXPECT_EQ(Lives(), 3);
}

}  // namespace
