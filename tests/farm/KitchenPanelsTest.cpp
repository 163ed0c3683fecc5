// The kitchen's menu, dish unlock, bag and material shop: unlocks by level and for coins, the bag's
// counts and add markers, the shop's packs with too few coins, and purchases near the stock's cap.
#include <gtest/gtest.h>

#include <string>

#include "farm/Cooking.h"
#include "farm/PanelBag.h"
#include "farm/PanelCookMenu.h"
#include "farm/PanelFoodUnlock.h"
#include "farm/PanelMaterialShop.h"
#include "foundation/DataManager.h"
#include "foundation/UISuccessful.h"
#include "foundation/UITips.h"
#include "localization/MultiLanguage.h"
#include "tests/farm/KitchenFixture.h"

namespace {

using M = CookMaterial;

class KitchenPanelsTest : public farmtest::KitchenFixture {};

// Fifteen open levels earn dishes 0 to 2, but nothing is stored until the menu is shown, which is
// why dish 0 still reads as locked before the opening.
TEST_F(KitchenPanelsTest, TheMenuStoresTheUnlocksTheLevelsHaveEarnedWhenItIsShown) {
    SetOpenLevels(15);
    EXPECT_FALSE(DataManager::GetFoodStatus(0));
    auto* menu = Open<PanelCookMenu>(PanelType::CookMenu);
    for (int d = 0; d < kCookMenuTypeCount; ++d) {
        const bool unlocked = d <= 2;
        EXPECT_EQ(DataManager::GetFoodStatus(d), unlocked) << d;
        EXPECT_EQ(menu->foodLock[static_cast<size_t>(d)]->activeSelf(), !unlocked) << d;
    }
    // An unlocked dish opens the cooking panel, a locked one the unlock panel.
    menu->FoodButton(2);
    EXPECT_EQ(TopName(), "Cooking");
    EXPECT_EQ(PanelCooking::foodIndex, 2);
    // The cooking panel is closed first, so that the menu is on top again for the next tap.
    panels->ExitPanel();
    menu->FoodButton(8);
    EXPECT_EQ(TopName(), "CookingUnlockFood");
    EXPECT_EQ(PanelFoodUnlock::foodIndex, 8);
}

TEST_F(KitchenPanelsTest, ADishBoughtEarlyStaysUnlockedAndTheMenuUnderItRedraws) {
    SetOpenLevels(3);
    auto* menu = Open<PanelCookMenu>(PanelType::CookMenu);
    menu->FoodButton(8);
    auto* unlock = Panel<PanelFoodUnlock>(PanelType::CookingUnlockFood);
    EXPECT_EQ(unlock->priceText->text(), "90");

    // One coin below the price of 90: the coin shop opens, and neither the coins nor the dish
    // change.
    SetCoins(89);
    unlock->UnLock();
    EXPECT_EQ(TopName(), "GoldShop");
    EXPECT_EQ(Coins(), 89);
    EXPECT_FALSE(DataManager::GetFoodStatus(8));
    // Leaving the coin shop brings back the same unlock panel, and the purchase is tried again on
    // it.
    panels->ExitPanel();

    SetCoins(100);
    unlock->UnLock();
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(DataManager::GetFoodStatus(8));
    // The lock is gone before ShowStatus is called below, so the purchase itself redrew the menu.
    EXPECT_FALSE(menu->foodLock[8]->activeSelf());
    EXPECT_EQ(TopName(), "CookMenu");
    // The menu works out the unlocks from the levels again. Three levels do not earn dish 8, and
    // this must not take back a bought one.
    menu->ShowStatus();
    EXPECT_TRUE(DataManager::GetFoodStatus(8));
}

TEST_F(KitchenPanelsTest, TheBagShowsTheAddMarkerInsteadOfACountOfZero) {
    SetStock(M::Beef, 4);
    auto* bag = Open<PanelBag>(PanelType::CookBag);
    EXPECT_TRUE(bag->materialCount[0]->gameObject()->activeSelf());
    EXPECT_EQ(bag->materialCount[0]->text(), "4");
    EXPECT_FALSE(bag->materialAdd[0]->activeSelf());
    EXPECT_FALSE(bag->materialCount[16]->gameObject()->activeSelf());
    EXPECT_TRUE(bag->materialAdd[16]->activeSelf());
    // The chosen material reaches the shop through the static materialIndex, which is set before
    // the shop is shown.
    bag->MaterialButton(16);
    EXPECT_EQ(TopName(), "CookingMaterialShop");
    EXPECT_EQ(PanelMaterialShop::materialIndex, 16);
}

TEST_F(KitchenPanelsTest, TheShopSellsPacksAndTheBagUnderItRedraws) {
    // The language is stored before any panel opens, so the titles and names are already taken
    // from it.
    store().SetString("Language", "Spanish");
    auto* bag = Open<PanelBag>(PanelType::CookBag);
    bag->MaterialButton(static_cast<int>(M::Salt));
    auto* shop = Panel<PanelMaterialShop>(PanelType::CookingMaterialShop);
    EXPECT_EQ(shop->textTitle->text(), "Sal");
    ASSERT_EQ(shop->materialPrice.size(), 3u);
    EXPECT_EQ(shop->materialPrice[0]->text(), "10");
    EXPECT_EQ(shop->materialPrice[1]->text(), "30");
    EXPECT_EQ(shop->materialPrice[2]->text(), "100");

    SetCoins(30);
    // The argument is the number of units, not the index of the pack. Three units cost 30 coins,
    // the price shown for the second pack.
    shop->Buy(3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stock(M::Salt), 3);
    // Salt has index 16 in the bag, whose count changes while the shop still covers it.
    EXPECT_EQ(bag->materialCount[16]->text(), "3");
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Material16);
    EXPECT_EQ(UISuccessful::title, MultiLanguage::GetLanguageStringById(22));
    EXPECT_EQ(UISuccessful::content, MultiLanguage::GetLanguageStringById(23) + " 3 Sal");
    // The shop stays open after a purchase, unlike the unlock panel.
    EXPECT_EQ(TopName(), "CookingMaterialShop");
}

TEST_F(KitchenPanelsTest, TooFewCoinsForAPackOpenOnlyTheCoinShop) {
    // Counts the raises of OnBuyEnd; a refused purchase must not tell its listeners that something
    // was bought.
    int bought = 0;
    PanelMaterialShop::OnBuyEnd.Add(kitchen, [&bought] { ++bought; });
    PanelMaterialShop::materialIndex = static_cast<int>(M::Beef);
    auto* shop = Open<PanelMaterialShop>(PanelType::CookingMaterialShop);
    // Ten units cost 100 coins, so 99 is one short.
    SetCoins(99);
    shop->Buy(10);
    EXPECT_EQ(TopName(), "GoldShop");
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(Stock(M::Beef), 0);
    EXPECT_EQ(bought, 0);
    // Success popups live in the second panel framework, apart from the stack that shows the coin
    // shop, so both are checked.
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(KitchenPanelsTest, APackPastTheCapChargesOnlyTheUnitsThatFit) {
    PanelMaterialShop::materialIndex = static_cast<int>(M::Beef);
    auto* shop = Open<PanelMaterialShop>(PanelType::CookingMaterialShop);
    SetStock(M::Beef, 95);
    SetCoins(100);
    // The cap is 99, so of 10 units only 99 - 95 = 4 fit. They cost 4 * 10 = 40 coins, which
    // leaves 60, and the message names 4 units instead of 10.
    shop->Buy(10);
    EXPECT_EQ(Stock(M::Beef), 99);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(UISuccessful::content, MultiLanguage::GetLanguageStringById(23) + " 4 Beef");

    // With the stock at its cap nothing is charged and a notice tells why.
    UISuccessful::content.clear();
    // Time passes between the two purchases so that the popup of the first can run its course.
    harness.Advance(3);
    shop->Buy(1);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(Stock(M::Beef), 99);
    EXPECT_EQ(UITips::content, "The bag is full");
    // The text was cleared before this purchase, so an empty one shows that no success was
    // announced.
    EXPECT_TRUE(UISuccessful::content.empty());
}

}  // namespace
