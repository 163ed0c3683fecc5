/*
 * Hands item numbers to StoreItem::Deliver as text, the form in which the phone reports a
 * purchase, and checks what each delivery leaves behind. A delivery saves flags and marks, grants
 * the goods, closes a waiting panel that is in front, may open the reward panel, and raises
 * OnBought once. The fixture fills the packs and counts those raises. Saved values and the panel
 * stack live on through a test, so loops over several items compare differences or reset the
 * values, and clear the panels between items.
 */
#include "economy/StoreItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ExtraCoins.h"
#include "economy/LivesModel.h"
#include "economy/PanelBonusGet.h"
#include "economy/PanelWait.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "economy/layouts/StoreLayouts.h"
#include "foundation/DataManager.h"
#include "tests/economy/StoreFixture.h"

namespace {

constexpr int kFireworks = 6;  // booster index

class StoreItemTest : public economytest::StoreFixture {
protected:
    // The packs are filled before any delivery, so expected amounts can be traced to these lists:
    // the three pairs of jokerPack give items 17, 18 and 19 their 100, 200 and 300 coins, and the
    // three values of extraCoins are the coins of items 21 to 23.
    StoreItemTest() {
        Packs().starterPack.bonus = {3, 400};
        Packs().jokerPack.bonus = {1, 100, 2, 200, 3, 300};
        Packs().progressBooster.bonus = {500, 1, 2, 3, 4};
        Packs().extraCoins.bonus = {600, 1300, 2800};
        Packs().fireworkBlast.bonus = {4, 250};
        Packs().livesBundle.bonus = {3, 120};
        Packs().seasonGift.bonus = {1000, 2, 3, 4, 2000, 5, 1, 6, 7};
        bought = SystemNotify::OnBought.Subscribe([this] { ++onBought; });
    }

    static int UnlimitedLeft() { return LivesModel::Instance().GetUnlimitedLeftTime(); }
    // Looks at the front of the stack only, unlike WaitOpen, which also finds its panel underneath
    // another one.
    bool RewardInFront() const { return TopAs<PanelBonusGet>() != nullptr; }
    // The panel may not exist yet, hence the null check, and a panel that exists may be closed,
    // hence the question to the manager.
    bool WaitOpen() const {
        auto* wait = Panel<PanelWait>(PanelType::Wait);
        return wait && panels->IsOpen(wait);
    }

    // A running offer of 25 %, set by a badge in the scene.
    ExtraCoins* StartOffer() {
        // The visits and open levels are saved before the badge is created, and one frame runs
        // before returning, so callers can read the fraction of 0.25 straight away.
        store().SetInt(ExtraCoins::kShopEnterTimesKey, 6);
        SetOpenLevels(31);
        engine::GameObject* o = scene().CreateFromLayout(StoreLayouts::kExtraCoinsLayout, canvas);
        harness.Frames(1);
        return o->GetComponent<ExtraCoins>();
    }

    int onBought = 0;
    engine::Subscription bought;
};

// What one delivery adds, not totals: the cases run in order on one saved state, so each is
// measured against values read just before it. Unlimited time therefore has to pile up: items 3
// and 6 add 7200 seconds each, and 14400 are left after both.
struct DeliveryCase {
    int item;
    int coins;         // gained through the reward panel
    int fireworks;     // Fireworks boosters gained
    int unlimited;     // seconds of unlimited lives added
    bool rewardPanel;  // the reward panel opens
};

TEST_F(StoreItemTest, EachItemDeliversItsGoods) {
    const std::vector<DeliveryCase> cases = {
        {1, 150, 0, 0, true},        {2, 500, 0, 0, true},       {3, 1000, 0, 7200, true},
        {4, 2500, 0, 0, true},       {5, 5000, 0, 0, true},      {6, 10000, 0, 7200, true},
        {7, 400, 0, 0, true},        {8, 200, 0, 0, true},       {9, 500, 0, 0, true},
        {10, 1000, 0, 0, true},      {11, 2500, 0, 21600, true}, {12, 5000, 0, 43200, true},
        {13, 10000, 0, 86400, true}, {14, 150, 0, 0, true},      {15, 0, 0, 0, false},
        {16, 0, 0, 0, true},         {17, 100, 0, 0, true},      {18, 200, 0, 0, true},
        {19, 300, 0, 0, true},       {20, 500, 0, 0, true},      {21, 600, 0, 0, true},
        {22, 1300, 0, 0, true},      {23, 2800, 0, 0, true},     {24, 250, 4, 0, true},
        {25, 120, 0, 0, true},       {26, 1000, 0, 0, true},     {27, 2000, 6, 0, true},
        {28, 0, 1, 0, true},         {29, 0, 0, 0, false},       {30, 0, 1, 0, true},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        const int coins = DataManager::GetGoldCount();
        const int unlimited = UnlimitedLeft();
        const int count = DataManager::GetBuyGoldCount();
        const int fireworks = DataManager::GetToolCount(kFireworks);
        const int raised = onBought;
        StoreItem::Deliver(std::to_string(c.item));
        EXPECT_EQ(DataManager::GetGoldCount() - coins, c.coins);
        EXPECT_EQ(UnlimitedLeft() - unlimited, c.unlimited);
        // Items 1 to 20 count as coin purchases, including item 15, which pays no coins and opens
        // no panel; from 21 on the count stands still.
        EXPECT_EQ(DataManager::GetBuyGoldCount() - count, c.item <= 20 ? 1 : 0);
        EXPECT_EQ(RewardInFront(), c.rewardPanel);
        EXPECT_EQ(onBought - raised, 1);
        EXPECT_EQ(DataManager::GetToolCount(kFireworks) - fireworks, c.fireworks);
        EXPECT_EQ(Int(StoreItem::kHaveBoughtGoldKey), 1);
        EXPECT_EQ(Int(StoreItem::kNoAdsKey), 1);
        // Takes the reward panel away. Left in front, the one from item 14 would make item 15 look
        // as if it had opened its own.
        panels->OnLoadScene();
    }
    // The reports of the whole loop together: two of the thirty deliveries send one each.
    EXPECT_EQ(Statistics(), (std::vector<std::string>{"BuyTool7_1_ToolPos", "BuyTool7_1_CardPos"}));
}

// The row number is part of the saved key, so item 13 marks row 5 and rows 0 to 4 must still read
// as not bought. Item 14 has a mark of its own, which item 13 must not set.
TEST_F(StoreItemTest, OneTimeOffersMarkTheirRows) {
    StoreItem::Deliver("13");
    EXPECT_EQ(Int("IsBigGiftBought5"), 1);
    EXPECT_EQ(PanelBonusGet::bundleIdx, 5);
    EXPECT_EQ(DataManager::GetToolCount(0), 20) << "bundle 5's boosters";
    EXPECT_EQ(DataManager::GetUnDoCount(), 20);
    for (int j = 0; j < 5; ++j) EXPECT_FALSE(StoreItem::IsBigGiftBought(j)) << j;
    EXPECT_FALSE(StoreItem::IsFirstGoBought());
    StoreItem::Deliver("14");
    EXPECT_TRUE(StoreItem::IsFirstGoBought());
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
}

TEST_F(StoreItemTest, RemoveAdsOpensNoPanelButStillCountsAsAPurchase) {
    int adsClosed = 0;
    engine::Subscription closed = DataManager::OnAdsClose.Subscribe([&] { ++adsClosed; });
    StoreItem::Deliver("29");
    EXPECT_TRUE(DataManager::GetAdsClose());
    EXPECT_EQ(adsClosed, 1);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(onBought, 1);
    EXPECT_EQ(Int(StoreItem::kHaveBoughtGoldKey), 1) << "interstitials stop";
    EXPECT_EQ(Int(StoreItem::kNoAdsKey), 1) << "the left and start ads hide";
    EXPECT_EQ(DataManager::GetBuyGoldCount(), 0);
}

// A damaged or unknown message buys nothing: no flag that ends the ads and offers for good, no count.
TEST_F(StoreItemTest, TextsThatNameNoItemWriteNothing) {
    // 0 and 31 are the direct neighbours of the valid range 1 to 30, and 99999999999 does not fit
    // a 32-bit int.
    const std::vector<std::string> cases = {"", "abc", "3.5", "99999999999",  // no whole number
                                            "0", "-4", "31", "1000"};         // no store item
    for (const std::string& text : cases) {
        SCOPED_TRACE("'" + text + "'");
        // Cleared for every text, so that a wrong write is reported under the text that caused it.
        store().SetInt(StoreItem::kHaveBoughtGoldKey, 0);
        store().SetInt(StoreItem::kNoAdsKey, 0);
        store().SetInt("BuyGoldCount", 0);
        onBought = 0;
        // A waiting panel is put in front first: even a message that buys nothing has to close it,
        // or the player would be left waiting.
        panels->EnterPanel(PanelType::Wait);
        StoreItem::Deliver(text);
        EXPECT_FALSE(WaitOpen());
        EXPECT_EQ(Top(), nullptr) << "nothing granted";
        EXPECT_EQ(DataManager::GetGoldCount(), 0);
        EXPECT_EQ(Int(StoreItem::kHaveBoughtGoldKey), 0);
        EXPECT_EQ(Int(StoreItem::kNoAdsKey), 0);
        EXPECT_EQ(DataManager::GetBuyGoldCount(), 0);
        EXPECT_EQ(onBought, 0);
    }
}

// The flags, the one-time mark and the goods of a purchase are one commit: the goods are granted while
// the delivery's transaction is still open, and nothing is left open after it.
TEST_F(StoreItemTest, ADeliveryWritesItsFlagsMarksAndGoodsInOneTransaction) {
    // The listener is the probe: it runs inside Deliver and reads the store while the transaction
    // is open. It needs the mark, the boosters and the flag to be there already, so OnBought has
    // to be raised after the grants and before the commit. If it is not raised at all, the value
    // stays false and the test fails.
    bool grantedInside = false;
    engine::Subscription seen = SystemNotify::OnBought.Subscribe([&] {
        grantedInside = store().InTransaction() && Int("IsBigGiftBought5") == 1 &&
                        DataManager::GetUnDoCount() == 20 && Int(StoreItem::kHaveBoughtGoldKey) == 1;
    });
    StoreItem::Deliver("13");
    EXPECT_TRUE(grantedInside);
    EXPECT_FALSE(store().InTransaction());
    EXPECT_EQ(Int("IsBigGiftBought5"), 1);
}

// Deliveries are not filtered for repeats: 500 and 500 make 1000 coins and two counted purchases.
// The second text also shows that spaces around the number are accepted.
TEST_F(StoreItemTest, ARepeatedMessageDeliversAgain) {
    StoreItem::Deliver("2");
    panels->OnLoadScene();
    StoreItem::Deliver(" 2 ");
    EXPECT_EQ(DataManager::GetGoldCount(), 1000);
    EXPECT_EQ(DataManager::GetBuyGoldCount(), 2);
}

// 150 x 1.25 is 187.5, paid as 187. The fraction must still be set while the coins are worked out
// and be cleared afterwards, so the second delivery adds a plain 150, for 337 in total.
TEST_F(StoreItemTest, TheFirstPurchaseDuringTheOfferIsPaidWithTheBonusAndEndsIt) {
    ExtraCoins* badge = StartOffer();
    ASSERT_FLOAT_EQ(ExtraCoins::extraCoins, 0.25f);
    StoreItem::Deliver("1");
    EXPECT_EQ(DataManager::GetGoldCount(), 187) << "150 and a quarter, cut to a whole coin";
    EXPECT_TRUE(ExtraCoins::HasBoughtExtra());
    EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 0) << "the badge re-evaluated";
    EXPECT_FALSE(badge->objContent->activeSelf());

    panels->OnLoadScene();
    StoreItem::Deliver("1");
    EXPECT_EQ(DataManager::GetGoldCount(), 187 + 150);
}

struct OfferEndCase {
    int item;
    int coins;
};

TEST_F(StoreItemTest, AnyDeliveredItemEndsTheOffer) {
    // The piggy bank pays no coins here; the firework pack's coins come from its settings, no bonus.
    for (const OfferEndCase& c :
         std::vector<OfferEndCase>{{15, 0}, {24, 250}, {29, 0}, {14, 187}, {9, 625}}) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        // Each delivery saves that the offer is used up, so both marks are cleared or StartOffer
        // could not bring the fraction back for the next item. Gold goes to zero as well, which
        // makes the expected coins plain totals, such as 500 x 1.25 = 625 for item 9.
        store().SetInt(StoreItem::kHaveBoughtGoldKey, 0);
        store().SetInt(ExtraCoins::kHaveBoughtExtraKey, 0);
        store().SetInt("Gold", 0);
        StartOffer();
        ASSERT_FLOAT_EQ(ExtraCoins::extraCoins, 0.25f);
        StoreItem::Deliver(std::to_string(c.item));
        EXPECT_EQ(DataManager::GetGoldCount(), c.coins);
        EXPECT_TRUE(ExtraCoins::HasBoughtExtra());
        EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 0);
        panels->OnLoadScene();
    }
}

// The purchase request is sent as 50 plus the item number, 63 for item 13. The checks at 4.9 and
// 5.1 seconds enclose the limit of five. In the second half the delivery comes after one second,
// and the six that follow carry the clock past the moment when the old timer would have fired.
TEST_F(StoreItemTest, TheWaitingPanelClosesOnDeliveryOrAfterFiveSeconds) {
    SystemPorting::BuyItem(13);
    EXPECT_EQ(SaveParams(), std::vector<int>{63});
    EXPECT_TRUE(WaitOpen());
    harness.Advance(4.9);
    EXPECT_TRUE(WaitOpen());
    harness.Advance(0.2);
    EXPECT_FALSE(WaitOpen()) << "no answer: it closes itself";

    SystemPorting::BuyItem(13);
    harness.Advance(1);
    StoreItem::Deliver("13");
    EXPECT_FALSE(WaitOpen());
    ASSERT_TRUE(RewardInFront());
    harness.Advance(6);
    EXPECT_TRUE(RewardInFront()) << "the waiting panel's timer leaves the reward panel alone";
}

// The second purchase at 3 s restarts the wait. At 6 s the first limit has passed and the panel
// must still be open; at 8.1 s the second one, due at 8 s, has closed it.
TEST_F(StoreItemTest, ASecondPurchaseWaitsItsOwnFiveSeconds) {
    SystemPorting::BuyItem(1);
    harness.Advance(3);
    SystemPorting::BuyItem(2);
    harness.Advance(3);
    EXPECT_TRUE(WaitOpen());
    harness.Advance(2.1);
    EXPECT_FALSE(WaitOpen());
}

TEST_F(StoreItemTest, TheWaitingPanelUnderAnotherStaysForTheDeliveryToFind) {
    // Only a waiting panel in front is closed by a delivery.
    panels->EnterPanel(PanelType::Wait);
    panels->EnterPanel(PanelType::BonusGet);
    // Item 29 opens no panel of its own, so the stack changes only if the delivery closes
    // something.
    StoreItem::Deliver("29");
    EXPECT_TRUE(WaitOpen());
}

// No answer and covered when its time comes: it closes as soon as it is in front again.
TEST_F(StoreItemTest, AWaitingPanelCoveredAtItsTimeClosesOnceInFront) {
    // The limit passes at 5 s under the shop, and at 6 s the panel is still open. It closes within
    // ExitPanel itself, with no further frame run.
    SystemPorting::BuyItem(13);
    panels->EnterPanel(PanelType::GoldShop);
    harness.Advance(6);
    EXPECT_TRUE(WaitOpen());
    panels->ExitPanel();
    EXPECT_FALSE(WaitOpen());
}

}  // namespace
