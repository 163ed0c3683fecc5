// The store popup, opened by its kind: six rows with the first alone until More, a visit counted per
// opening in the coin shop's counter, the first-purchase badge and the piggy teaser that follows the
// piggy while the popup is shown; its buy buttons only sound.
#include "economy/UIStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ExtraCoins.h"
#include "economy/PiggyBankModel.h"
#include "economy/StoreItem.h"
#include "engine/ui/Button.h"
#include "foundation/UIManager.h"
#include "tests/economy/OffersFixture.h"

namespace {

class UIStoreTest : public economytest::OffersFixture {
protected:
    UIStore* Open() {
        UIManager::Instance().OpenPanel(UIPanelType::UIStore);
        return dynamic_cast<UIStore*>(UIManager::Instance().TopPanel());
    }
    // The close button, then the close animation to its end.
    void Close(UIStore* store) {
        store->OnCloseButtonTaped();
        harness.Advance(0.5);
    }
    static std::vector<bool> Rows(const UIStore* store) {
        std::vector<bool> shown;
        for (const auto& row : store->storeItems) shown.push_back(Shown(row));
        return shown;
    }
    static void Tap(const engine::Ref<engine::GameObject>& object) {
        object->GetComponent<engine::Button>()->Click();
    }
};

const std::vector<bool> kFirstAlone = {true, false, false, false, false, false};
const std::vector<bool> kAllRows(6, true);

TEST_F(UIStoreTest, TheFirstRowShowsAloneUntilMoreAndEachOpeningStartsThatWay) {
    UIStore* store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(PlayedCount("Sound/coins_shop_open"), 1);
    EXPECT_EQ(Rows(store), kFirstAlone);
    EXPECT_TRUE(Shown(store->buttonMore));
    EXPECT_FALSE(Shown(store->buttonLess));
    std::vector<std::string> amounts;
    for (const auto& label : store->textGemsCount) amounts.push_back(label->text());
    EXPECT_EQ(amounts, (std::vector<std::string>{"150", "500", "1000", "2500", "5000", "10000"}));

    const int taps = PlayedCount("Sound/button_taped");
    Tap(store->buttonMore);
    EXPECT_EQ(Rows(store), kAllRows);
    EXPECT_FALSE(Shown(store->buttonMore));
    EXPECT_TRUE(Shown(store->buttonLess));
    Tap(store->buttonLess);
    EXPECT_EQ(Rows(store), kFirstAlone);
    EXPECT_TRUE(Shown(store->buttonMore));
    EXPECT_FALSE(Shown(store->buttonLess));
    EXPECT_EQ(PlayedCount("Sound/button_taped"), taps + 2);

    // Left expanded, it opens collapsed again.
    Tap(store->buttonMore);
    Close(store);
    EXPECT_FALSE(store->gameObject()->activeSelf());
    EXPECT_EQ(Open(), store);
    EXPECT_EQ(Rows(store), kFirstAlone);
}

TEST_F(UIStoreTest, EveryOpeningIsAShopVisitInTheCountTheExtraCoinsOfferReads) {
    SetOpenLevels(31);
    store().SetInt(UIStore::kEnterTimesKey, 3);
    UIStore* popup = Open();
    Close(popup);
    Open();
    Close(popup);
    EXPECT_EQ(Int("shop_enter_times"), 5);
    EXPECT_EQ(ExtraCoins::Evaluate(), 0);
    // The coin shop's own visits count in the same place: the sixth visit earns the first tier.
    OpenShop();
    EXPECT_EQ(UIStore::EnterTimes(), 6);
    EXPECT_FLOAT_EQ(ExtraCoins::Evaluate(), 0.25f);
}

TEST_F(UIStoreTest, TheFirstPurchaseBadgeShowsUntilTheFlagIsSet) {
    UIStore* popup = Open();
    EXPECT_TRUE(Shown(popup->objFirst));
    Close(popup);
    UIStore::SetFirstHaveBought(true);
    EXPECT_EQ(Int(UIStore::kFirstHaveBoughtKey), 1);
    Open();
    EXPECT_FALSE(Shown(popup->objFirst));
}

TEST_F(UIStoreTest, ThePiggyTeaserFollowsThePiggyWhileTheStoreIsOpen) {
    SetOpenLevels(30);
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    piggy.SetCurrentGems(250);
    UIStore* popup = Open();
    EXPECT_FALSE(Shown(popup->objPiggy));
    EXPECT_EQ(popup->textPiggyCount->text(), "250");
    piggy.AddGems(1);
    EXPECT_TRUE(Shown(popup->objPiggy));
    EXPECT_EQ(popup->textPiggyCount->text(), "251");
    piggy.AddGems(249);
    EXPECT_TRUE(Shown(popup->objPiggy));
    EXPECT_EQ(popup->textPiggyCount->text(), "500");
    // The delivered piggy purchase pays it out and moves on: the teaser goes while the store is open.
    Deliver(StoreItem::kPiggyBank);
    EXPECT_FALSE(Shown(popup->objPiggy));
    EXPECT_EQ(popup->textPiggyCount->text(), "0");

    // Closed, it no longer follows; it reads the piggy again when it opens.
    Close(popup);
    store().SetInt(PiggyBankModel::kIndexKey, 0);
    piggy.SetCurrentGems(400);
    piggy.AddGems(1);
    EXPECT_EQ(popup->textPiggyCount->text(), "0");
    Open();
    EXPECT_TRUE(Shown(popup->objPiggy));
    EXPECT_EQ(popup->textPiggyCount->text(), "401");
}

TEST_F(UIStoreTest, ABuyButtonOnlySounds) {
    UIStore* popup = Open();
    Tap(popup->buttonMore);
    const int visits = Int("shop_enter_times");
    const int coins = DataManager::GetGoldCount();
    harness.android().Clear();
    for (int i = 0; i < UIStore::kRowCount; ++i) {
        const int taps = PlayedCount("Sound/button_taped");
        popup->storeItems[static_cast<std::size_t>(i)]
            ->FindChild("BuyButton")
            ->GetComponent<engine::Button>()
            ->Click();
        EXPECT_EQ(PlayedCount("Sound/button_taped"), taps + 1);
    }
    EXPECT_TRUE(harness.android().calls().empty());
    EXPECT_EQ(UIManager::Instance().TopPanel(), popup);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(Int("shop_enter_times"), visits);
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
}

}  // namespace
