/*
 * Exercises the coin shop from opening to delivery: which rows it lists, the amounts and prices it
 * shows, and what a tap sends to Android. Requests are read back through SaveParams(), where a
 * purchase appears as 50 plus the item number, and payment is imitated by delivering that item.
 * Recorded calls and sounds pile up, so tests clear them or take a baseline before the action they
 * measure. The shop can leave the screen in two ways: ExitPanel() counts as a closing, while
 * OnLoadScene() clears the stack without counting.
 */
#include "economy/PanelGoldShop.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/ExtraCoins.h"
#include "economy/LivesModel.h"
#include "economy/PanelBonusGet.h"
#include "economy/StoreItem.h"
#include "economy/SystemNotify.h"
#include "economy/layouts/VideoLayouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DataManager.h"
#include "tests/economy/StoreFixture.h"

namespace {

class PanelGoldShopTest : public economytest::StoreFixture {
protected:
    // An unset label reads as "?", so it fails the comparison with a readable difference instead
    // of crashing the test.
    static std::vector<std::string> Texts(const std::vector<engine::Ref<engine::Text>>& labels) {
        std::vector<std::string> texts;
        for (const auto& l : labels) texts.push_back(l ? l->text() : "?");
        return texts;
    }
    // Reads each row's own flag rather than activeInHierarchy, so the result is also valid while
    // the shop itself is hidden.
    static std::set<int> ShownGifts(PanelGoldShop* shop) {
        std::set<int> shown;
        for (size_t j = 0; j < shop->gift.size(); ++j)
            if (shop->gift[j]->activeSelf()) shown.insert(static_cast<int>(j));
        return shown;
    }
    // Exits whichever panel is in front, so the shop has to be on top when this is called.
    void Close() { panels->ExitPanel(); }
    bool IsOpen() const { return panels->IsOpen(Panel<PanelGoldShop>(PanelType::GoldShop)); }
};

// The shop has its own opening sound, which replaces the common PanelEnter one.
TEST_F(PanelGoldShopTest, EachOpeningCountsAVisit) {
    PanelGoldShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Int("shop_enter_times"), 1);
    EXPECT_EQ(PlayedCount("Sound/OpenGoldShop"), 1);
    EXPECT_EQ(PlayedCount("Sound/PanelEnter"), 0);
    Close();
    OpenShop();
    EXPECT_EQ(PanelGoldShop::EnterTimes(), 2);
}

// Closings 4, 8 and 12 send request 10; the others send nothing.
TEST_F(PanelGoldShopTest, EveryFourthClosingOverTheInstallsLifeOpensTheOfferWall) {
    for (int closing = 1; closing <= 12; ++closing) {
        SCOPED_TRACE("closing " + std::to_string(closing));
        // Cleared every round, so SaveParams() holds only what this one closing sent.
        harness.android().Clear();
        OpenShop();
        Close();
        const bool wall = closing % 4 == 0;
        EXPECT_EQ(SaveParams(), wall ? std::vector<int>{10} : std::vector<int>{});
        EXPECT_EQ(DataManager::GetExitGoldCount(), closing);
    }
    // The count is saved: a later run carries on from it.
    harness.ReopenStore();
    // With 15 closings saved, the next one is the 16th, again a multiple of four, so the request
    // must be sent.
    store().SetInt("ExitGoldCount", 15);
    harness.android().Clear();
    OpenShop();
    Close();
    EXPECT_EQ(SaveParams(), std::vector<int>{10});
}

// A scene change must not move the player towards the offer wall, so the saved count stays at 0
// and no request goes out.
TEST_F(PanelGoldShopTest, ClearingTheStackHidesTheShopWithoutCountingAClosing) {
    PanelGoldShop* shop = OpenShop();
    harness.android().Clear();
    panels->OnLoadScene();
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_EQ(DataManager::GetExitGoldCount(), 0);
    EXPECT_TRUE(SaveParams().empty());
}

// bought and shown hold big gift indexes, 0 to 5, not store item numbers.
struct RowsCase {
    std::vector<int> bought;
    bool showMore;
    std::set<int> shown;
};

TEST_F(PanelGoldShopTest, CollapsedShowsTheFirstGiftNotBoughtExpandedEveryOneNotBought) {
    const std::vector<RowsCase> cases = {
        {{}, false, {0}},
        {{0, 1}, false, {2}},
        {{2}, true, {0, 1, 3, 4, 5}},
        {{}, true, {0, 1, 2, 3, 4, 5}},
        {{0, 1, 2, 3, 4, 5}, false, {}},
        {{0, 1, 2, 3, 4, 5}, true, {}},
    };
    PanelGoldShop* shop = OpenShop();
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(std::string(c.showMore ? "expanded" : "collapsed") + ", bought " +
                     std::to_string(c.bought.size()));
        // Flags from the previous case are still in the store, so all six are cleared before this
        // case sets its own.
        for (int j = 0; j < 6; ++j) store().SetInt(StoreItem::BigGiftBoughtKey(j), 0);
        for (int j : c.bought) store().SetInt(StoreItem::BigGiftBoughtKey(j), 1);
        // ShowMore() reads the bought flags again, which is why one opened shop can serve all the
        // cases.
        shop->ShowMore(c.showMore);
        EXPECT_EQ(ShownGifts(shop), c.shown);
        EXPECT_EQ(shop->moreButton->activeSelf(), !c.showMore);
        EXPECT_EQ(shop->lessButton->activeSelf(), c.showMore);
    }
}

// The choice to expand is kept through a full close and reopen; nothing on the way back collapses
// the list.
TEST_F(PanelGoldShopTest, TheExpandedStateLastsBetweenOpenings) {
    PanelGoldShop* shop = OpenShop();
    shop->moreButton->GetComponent<engine::Button>()->Click();
    Close();
    harness.Advance(1);
    OpenShop();
    EXPECT_TRUE(shop->showMore);
    EXPECT_EQ(ShownGifts(shop).size(), 6u);
}

// Item 14 is the first-purchase row, and items 8 and 9 are big gifts 0 and 1. Each delivery has to
// update the rows at once, without the shop being opened again.
TEST_F(PanelGoldShopTest, ADeliveredOneTimeOfferLeavesTheListAtOnce) {
    PanelGoldShop* shop = OpenShop();
    ASSERT_TRUE(shop->firstGo->activeSelf());
    // Measured before the delivery, so that the loss of exactly one row pitch can be checked
    // afterwards.
    const float listHeight = shop->scroll->content()->sizeDelta().y;
    StoreItem::Deliver("14");
    EXPECT_FALSE(shop->firstGo->activeSelf());
    EXPECT_FLOAT_EQ(shop->scroll->content()->sizeDelta().y, listHeight - shop->listRowPitch)
        << "the list closes up over the row";
    StoreItem::Deliver("8");
    EXPECT_EQ(ShownGifts(shop), std::set<int>{1}) << "collapsed: the next big gift shows";

    // Hidden shops follow too, and a later opening keeps the row away.
    panels->OnLoadScene();
    // The shop is hidden at this point but still has to handle the delivery: gift 1 is gone, so
    // gift 2 takes its place.
    StoreItem::Deliver("9");
    EXPECT_EQ(ShownGifts(shop), std::set<int>{2});
    OpenShop();
    EXPECT_FALSE(shop->firstGo->activeSelf());
}

// visitsAfter is the visit number that the coming opening reaches, not the count before it.
struct AmountsCase {
    int visitsAfter;
    int openLevels;
    std::vector<std::string> packs;
    std::vector<std::string> gifts;
    std::string first;
};

// The four cases step through bonuses of 0, 25, 50 and 100 percent, which apply to packs, big
// gifts and the first offer alike. Fractions are dropped: 150 with 25 percent is 187.5 and shows
// as 187.
TEST_F(PanelGoldShopTest, AmountsCarryTheBonusOfThisVisit) {
    const std::vector<AmountsCase> cases = {
        {1,
         1,
         {"150", "500", "1000", "2500", "5000", "10000"},
         {"200", "500", "1000", "2500", "5000", "10000"},
         "150"},
        {6,
         31,
         {"187", "625", "1250", "3125", "6250", "12500"},
         {"250", "625", "1250", "3125", "6250", "12500"},
         "187"},
        {11,
         51,
         {"225", "750", "1500", "3750", "7500", "15000"},
         {"300", "750", "1500", "3750", "7500", "15000"},
         "225"},
        {16,
         101,
         {"300", "1000", "2000", "5000", "10000", "20000"},
         {"400", "1000", "2000", "5000", "10000", "20000"},
         "300"},
    };
    for (const AmountsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.visitsAfter) + " visits");
        // Must come before OpenShop(), as the opening itself is the visit that earns the bonus.
        EarnOnNextVisit(c.visitsAfter, c.openLevels);
        PanelGoldShop* shop = OpenShop();
        EXPECT_EQ(Texts(shop->goldValue), c.packs);
        EXPECT_EQ(Texts(shop->textBundleCoinsCounts), c.gifts);
        EXPECT_EQ(shop->textFirstCoinsCount->text(), c.first);
        Close();
    }
}

// Packs and big gifts share their first two prices and differ from the third row on, $9.99 against
// $15.99, so the two lists cannot be swapped unnoticed.
TEST_F(PanelGoldShopTest, PricesReadAsDollars) {
    PanelGoldShop* shop = OpenShop();
    EXPECT_EQ(Texts(shop->goldPrice),
              (std::vector<std::string>{"$1.99", "$5.99", "$9.99", "$22.99", "$39.99", "$79.99"}));
    EXPECT_EQ(Texts(shop->textBundlePrices),
              (std::vector<std::string>{"$1.99", "$5.99", "$15.99", "$32.99", "$59.99", "$99.99"}));
}

// The bonus is good for one purchase. At 100 percent, big gift 0 pays 200 + 200 = 400 coins; after
// that the open shop shows base amounts again, with pack 3 falling from 5000 to 2500.
TEST_F(PanelGoldShopTest, APurchaseWithTheBonusPaysItAndTheAmountsDropToBase) {
    EarnOnNextVisit(16, 101);
    PanelGoldShop* shop = OpenShop();
    harness.Frames(1);
    ASSERT_EQ(shop->goldValue[3]->text(), "5000");
    shop->gift[0]->FindChild("BuyButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(SaveParams(), std::vector<int>{58}) << "big gift 0 is item 8";
    EXPECT_EQ(TopName(), "Wait");
    StoreItem::Deliver("8");
    EXPECT_EQ(DataManager::GetGoldCount(), 400);
    EXPECT_EQ(shop->goldValue[3]->text(), "2500");
    EXPECT_EQ(shop->textBundleCoinsCounts[0]->text(), "200");
    EXPECT_EQ(shop->textFirstCoinsCount->text(), "150");
    EXPECT_EQ(ShownGifts(shop), std::set<int>{1});
}

// Coins0 to Coins5 are items 1 to 6, the big gifts items 8 to 13 and the first offer item 14. Item
// 7 has no row here, so 57 is absent from the expected list.
TEST_F(PanelGoldShopTest, EachRowBuysItsItem) {
    PanelGoldShop* shop = OpenShop();
    // Expanded first, because a collapsed list shows only one of the six big gifts.
    shop->ShowMore(true);
    auto buy = [](engine::GameObject* row) {
        row->FindChild("BuyButton")->GetComponent<engine::Button>()->Click();
    };
    for (int i = 0; i < 6; ++i)
        buy(shop->gameObject()->FindChild("Panel/Scroll/Content/Coins" + std::to_string(i)));
    for (auto& g : shop->gift) buy(g);
    buy(shop->firstGo);
    EXPECT_EQ(SaveParams(), (std::vector<int>{51, 52, 53, 54, 55, 56, 58, 59, 60, 61, 62, 63, 64}));
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 13);
}

TEST_F(PanelGoldShopTest, APurchaseRoundTripThroughTheAndroidSide) {
    // The Android side addresses its message to an object by name, so one with this name must
    // exist before SendMessage() below.
    scene().CreateObject(SystemNotify::kObjectName)->AddComponent<SystemNotify>();
    PanelGoldShop* shop = OpenShop();
    harness.Frames(1);
    shop->gameObject()
        ->FindChild("Panel/Scroll/Content/Coins2/BuyButton")
        ->GetComponent<engine::Button>()
        ->Click();
    ASSERT_EQ(SaveParams(), std::vector<int>{53});
    EXPECT_EQ(TopName(), "Wait");
    // Row Coins2 is item 3: the request carried 53, but the reply names the bare item number.
    harness.android().SendMessage("NotifyItemBought", "3");
    harness.Frames(2);
    EXPECT_EQ(TopName(), "BonusGet");
    EXPECT_EQ(DataManager::GetGoldCount(), 1000);
    // Pack 3 also brings unlimited lives. Only a lower bound is checked, since some of the time
    // may already have run off.
    EXPECT_GT(LivesModel::Instance().GetUnlimitedLeftTime(), 7000);
    // Longer than the two seconds a coins-only reward stays open.
    harness.Advance(3);
    EXPECT_EQ(TopName(), "GoldShop") << "the coins card closed itself, the shop is back in front";
    // An ordinary pack does not use up the first offer; only its own item does.
    EXPECT_TRUE(shop->firstGo->activeSelf());
}

struct PiggyCase {
    int canBuyCount;
    int gold;
    bool canBuy;
};

// The bank can be bought once its gold reaches canBuyCount: 120 of 100 passes and 99 of 100 does
// not. A threshold of 0 makes even an empty bank buyable.
TEST_F(PanelGoldShopTest, ThePiggyBankRowSellsOnlyWhenItCanBeBought) {
    for (const PiggyCase& c : std::vector<PiggyCase>{{0, 0, true}, {100, 120, true}, {100, 99, false}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " of " + std::to_string(c.canBuyCount));
        Packs().piggyBankData.canBuyCount = c.canBuyCount;
        Packs().piggyBankData.fullCount = 500;
        store().SetInt("PiggyBankGold", c.gold);
        PanelGoldShop* shop = OpenShop();
        harness.android().Clear();
        const int taps = PlayedCount("Sound/button_taped");
        EXPECT_EQ(shop->piggyBankGo->activeSelf(), c.canBuy);
        EXPECT_EQ(shop->piggyBankGoldCountText->text(), std::to_string(c.gold));
        EXPECT_EQ(shop->piggyBankButtonImage->color() == shop->grayMaterial, !c.canBuy);
        // Called directly, not through the button, so the method itself has to refuse when the row
        // is hidden: no request and no tap sound.
        shop->BuyPiggyBank();
        EXPECT_EQ(SaveParams(), c.canBuy ? std::vector<int>{65} : std::vector<int>{});
        EXPECT_EQ(PlayedCount("Sound/button_taped") - taps, c.canBuy ? 1 : 0);
        // Clears the shop and whatever the purchase put over it, without adding a closing to the
        // saved count.
        panels->OnLoadScene();
    }
}

TEST_F(PanelGoldShopTest, ThePiggyBankRowFollowsItsCoins) {
    Packs().piggyBankData.canBuyCount = 100;
    Packs().piggyBankData.fullCount = 500;
    PanelGoldShop* shop = OpenShop();
    EXPECT_FALSE(shop->piggyBankGo->activeSelf());
    // Changed while the shop is open: the row must appear and show 150 without another opening.
    DataManager::SetPiggyBankGoldCount(150);
    EXPECT_TRUE(shop->piggyBankGo->activeSelf());
    EXPECT_EQ(shop->piggyBankGoldCountText->text(), "150");
}

// asked is true only with a video ready and at least two open levels; each refused case lacks just
// one of these.
struct VideoCase {
    bool ready;
    int openLevels;
    bool asked;
};

TEST_F(PanelGoldShopTest, VideoCoinsAskForAVideoOnlyWhenOneCanBeShown) {
    VideoLayouts::Register();
    for (const VideoCase& c : std::vector<VideoCase>{{true, 2, true}, {true, 1, false}, {false, 50, false}}) {
        SCOPED_TRACE(std::string(c.ready ? "ready" : "not ready") + ", " + std::to_string(c.openLevels));
        SystemNotify::isVideoReady = c.ready;
        // A successful request sets this to 0, so it starts at -1 to tell "set to 0" from "left
        // alone".
        SystemNotify::videoBonusType = -1;
        SetOpenLevels(c.openLevels);
        PanelGoldShop* shop = OpenShop();
        harness.android().Clear();
        shop->VideoGold();
        EXPECT_EQ(SaveParams(), c.asked ? std::vector<int>{8} : std::vector<int>{});
        EXPECT_EQ(SystemNotify::videoBonusType, c.asked ? 0 : -1);
        if (c.asked)
            EXPECT_TRUE(IsOpen());
        else
            EXPECT_EQ(TopName(), "PassVideoNotReady");
        panels->OnLoadScene();
    }
}

// The limit is strict: a particle at height 14 is hidden and one at 13.9 is shown. Moving the
// particle changes nothing by itself; OnMove() has to run for its visibility to be worked out
// again.
TEST_F(PanelGoldShopTest, ParticlesShowOnlyBelowTheTopOfTheList) {
    PanelGoldShop* shop = OpenShop();
    ASSERT_FALSE(shop->particle.empty());
    engine::GameObject* sparkle = shop->particle[0];
    const engine::Vector3 home = sparkle->transform().position();
    sparkle->transform().SetPosition({home.x, 14, home.z});
    shop->OnMove();
    EXPECT_FALSE(sparkle->activeSelf());
    sparkle->transform().SetPosition({home.x, 13.9f, home.z});
    shop->OnMove();
    EXPECT_TRUE(sparkle->activeSelf());

    // Covered, then uncovered: shown again at once where it is inside the list.
    panels->EnterPanel(PanelType::Wait);
    EXPECT_FALSE(sparkle->activeSelf());
    panels->ExitPanel();
    EXPECT_TRUE(sparkle->activeSelf());
}

}  // namespace
