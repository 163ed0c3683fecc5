/*
 * Exercises the farm's feeding cycle through its public calls: an animal goes from hungry to
 * producing to ready and, once collected, back to hungry. The tests act on the controller as the
 * buttons would, then read the result from the figures, the saved keys, the card and coin counts
 * and the toast text. Time comes from a device clock that the tests move by hand, while Advance
 * runs the game itself. A Restart in mid-test shows what was really saved; the farm is opened
 * again before its figures are checked.
 */
#include "farm/FeedController.h"

#include <gtest/gtest.h>

#include "farm/PanelFarmCapacity.h"
#include "localization/MultiLanguage.h"
#include "tests/farm/FarmFixture.h"

namespace {

using farmtest::FarmFixture;

class FeedControllerTest : public FarmFixture {};

TEST_F(FeedControllerTest, TheFarmWakesUnseenAtLaunchAndItsFreeChickenIsReadyAtOnce) {
    ASSERT_NE(FeedController::instance.Get(), nullptr);
    EXPECT_FALSE(FarmShown());
    EXPECT_EQ(DataManager::GetAniCount(0), 1);
    EXPECT_EQ(store().GetInt(FeedController::kEnterFarmKey), 1);
    EXPECT_EQ(store().GetInt(FeedController::kAutoFeedKey), 1);
    ASSERT_EQ(Figures(0).size(), 1u);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Collect);
    OpenFarm();
    EXPECT_TRUE(FarmShown());
    // The collect button is refreshed by the running game, not by opening the farm, so a little
    // over a second has to pass first.
    game->Advance(1.1);
    EXPECT_TRUE(farm().collectButton->activeSelf());

    // Leaving hides the farm; it stays created, and coming back adds no second free chicken.
    FeedController* first = FeedController::instance;
    LeaveFarm();
    EXPECT_FALSE(FarmShown());
    OpenFarm();
    EXPECT_EQ(FeedController::instance.Get(), first);
    EXPECT_EQ(DataManager::GetAniCount(0), 1);
    EXPECT_EQ(Figures(0).size(), 1u);
}

TEST_F(FeedControllerTest, BuyFeedProduceCollectSellSurvivesARestartBetweenEverySteps) {
    OpenFarm();
    // Collect the free chicken: the coins are saved at the tap.
    farm().Collect();
    // One collected chicken pays 5 coins, which is why the second collection below ends at 10.
    EXPECT_EQ(DataManager::GetGoldCount(), 5);
    Restart();
    EXPECT_EQ(DataManager::GetGoldCount(), 5);
    OpenFarm();
    ASSERT_EQ(Figures(0).size(), 1u);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Hungry);

    // Feed it; 24 hours of the device clock later it is ready, not a minute sooner.
    farm().BuyFood(0);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Producing);
    EXPECT_EQ(store().GetInt("feed_times0"), 1);
    EXPECT_EQ(store().GetInt(FeedController::kFeedFishKey), 1);
    Restart();
    // The clock moves while the farm is closed. 1439 * 60 is 86340 seconds, one minute short of
    // the 1440 minutes a chicken needs, so the elapsed time must come from a saved stamp and not
    // from a running timer.
    game->MoveClock(1439 * 60.0);
    OpenFarm();
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Producing);
    // This completes the 1440 minutes with the farm already open, and the status has to change
    // without reopening it.
    game->MoveClock(60);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Collect);
    Restart();
    OpenFarm();
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Collect);
    farm().Collect();
    EXPECT_EQ(DataManager::GetGoldCount(), 10);

    // Buy a second chicken with exactly its price: it takes index 1 and starts hungry.
    DataManager::SetFarmCapacity(1);
    // SetFarmCapacity adds to the capacity, so 1 + 1 gives room for two animals. The price is 20
    // cards, hence 20 - 20 = 0 afterwards.
    CardGold::SetCount(20);
    farm().BuyAnimal(0);
    EXPECT_EQ(CardGold::Count(), 0);
    EXPECT_EQ(DataManager::GetAniCount(0), 2);
    ASSERT_EQ(Figures(0).size(), 2u);
    EXPECT_EQ(Figures(0)[1]->animalIndex, 1);
    EXPECT_EQ(Figures(0)[1]->GetAnimalStatus(), AnimalStatus::Hungry);
    Restart();
    OpenFarm();
    ASSERT_EQ(Figures(0).size(), 2u);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Hungry);
    EXPECT_EQ(Figures(0)[1]->GetAnimalStatus(), AnimalStatus::Hungry);

    // Feeding picks the one created later; selling removes the last figure and marks its index hungry.
    farm().DoFeed(0);
    EXPECT_EQ(Figures(0)[1]->GetAnimalStatus(), AnimalStatus::Producing);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Hungry);
    farm().SellAnimal(0);
    // The sale pays 6 cards on top of the 0 left by the purchase, less than the price of 20.
    EXPECT_EQ(CardGold::Count(), 6);
    EXPECT_EQ(DataManager::GetAniCount(0), 1);
    // Index 1 was producing when it was sold. Its saved state must not stay that way, or the next
    // animal bought into that index would inherit it.
    EXPECT_TRUE(DataManager::GetAnimalHungry(0, 1));
    Restart();
    OpenFarm();
    EXPECT_EQ(Figures(0).size(), 1u);
    EXPECT_EQ(CardGold::Count(), 6);
}

// The stamp is never rewritten when the clock goes back. After -3600 and then 3600 + 86340 seconds
// the net time since feeding is 1439 minutes, still producing; the last 60 seconds make it 1440
// and the animal is ready.
TEST_F(FeedControllerTest, TheDeviceClockMovedBackKeepsAnAnimalProducingUntilItPassesTheStamp) {
    OpenFarm();
    farm().Collect();
    farm().DoFeed(0);
    game->MoveClock(-3600);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Producing);
    game->MoveClock(3600 + 1439 * 60.0);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Producing);
    game->MoveClock(60);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Collect);
}

TEST_F(FeedControllerTest, RefusedPurchasesChangeNothing) {
    struct Case {
        const char* name;
        int cards;
        int capacity;  // added to the 1 of a new farm
        int openLevels;
        int type;
        bool viaMenu;
        const char* panel;  // the stack panel that opens, or ""
        bool toast;
    };
    // Each row breaks one condition and satisfies the others: 19 cards against a price of 20 with
    // room for a second animal, plenty of cards with the single place taken, and type 1 at 19 open
    // levels when it opens at 20. The three refusals also differ in their answer: a toast, the
    // expansion panel, or nothing.
    const Case cases[] = {
        {"one card short", 19, 1, 1, 0, false, "", true},
        {"farm full", 500, 0, 1, 0, false, "ExpandFarm", false},
        {"type still locked", 500, 5, 19, 1, true, "", false},
    };
    OpenFarm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int capacityBefore = DataManager::GetFarmCapacity();
        DataManager::SetFarmCapacity(c.capacity);
        SetOpenLevels(c.openLevels);
        CardGold::SetCount(c.cards);
        // The toast text is static and keeps its last value, so without this the first row's toast
        // would fail the rows that expect none.
        UITips::content.clear();
        if (c.viaMenu)
            farm().ShowAnimalPanel(c.type);
        else
            farm().BuyAnimal(c.type);
        // The checks wait two frames so that a panel opened by the refusal is on the stack by
        // then.
        game->Frames(2);
        EXPECT_EQ(CardGold::Count(), c.cards);
        EXPECT_EQ(DataManager::GetAnimalAllCount(), 1);
        // Only the free chicken of type 0 exists; a refused type must not leave a figure behind.
        EXPECT_EQ(Figures(c.type).size(), c.type == 0 ? 1u : 0u);
        EXPECT_EQ(TopPanel(), c.panel);
        EXPECT_EQ(UITips::content, c.toast ? MultiLanguage::GetLanguageStringById(167) : "");
        while (!TopPanel().empty()) PanelManager::instance->ExitPanel();
        // The argument is a difference, not a total. After the first row it is 1 - 2 = -1, after
        // the third 1 - 6 = -5, so every row starts from a capacity of 1.
        DataManager::SetFarmCapacity(capacityBefore - DataManager::GetFarmCapacity());
    }
}

TEST_F(FeedControllerTest, FoodAndAnimalsUnlockByOpenLevels) {
    struct Case {
        int openLevels;
        int type;
        bool animalOpen;
        bool foodOpen;
    };
    // The rows stand on both sides of each limit. Type 1 opens food and animal together at 20
    // levels, while type 3 opens its food at 40 and its animal at 50, and type 6 at 100 and 150.
    const Case cases[] = {
        {1, 0, true, true},    {19, 1, false, false}, {20, 1, true, true},
        {39, 3, false, false}, {40, 3, false, true},  {50, 3, true, true},
        {99, 6, false, false}, {100, 6, false, true}, {150, 6, true, true},
    };
    OpenFarm();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openLevels << " levels, type " << c.type);
        SetOpenLevels(c.openLevels);
        // The menu is opened after the levels are set in every round, because opening it is what
        // redraws the locks.
        farm().AnimalButton();
        EXPECT_EQ(farm().animalOpen[static_cast<size_t>(c.type)]->activeSelf(), c.animalOpen);
        EXPECT_EQ(farm().animalLock[static_cast<size_t>(c.type)]->activeSelf(), !c.animalOpen);
        // The entry's pictures are greyed by the food's level.
        EXPECT_EQ(farm().imageAnimalItems[static_cast<size_t>(3 * c.type)]->color() == farm().materialGray,
                  !c.foodOpen);
        farm().FoodButton();
        EXPECT_EQ(farm().foodLock[static_cast<size_t>(c.type)]->activeSelf(), !c.foodOpen);
    }
}

TEST_F(FeedControllerTest, FeedingANonHungryTypeShowsTheToastAndALockedFoodDoesNothing) {
    OpenFarm();
    farm().BuyFood(0);  // the free chicken is ready, not hungry
    EXPECT_EQ(UITips::content, MultiLanguage::GetLanguageStringById(FeedController::kNotHungryRow));
    // The feeding counter stays at 0, so a refused feeding is not counted.
    EXPECT_EQ(store().GetInt("feed_times0"), 0);
    UITips::content.clear();
    farm().BuyFood(1);  // locked at one open level
    EXPECT_EQ(UITips::content, "");
}

TEST_F(FeedControllerTest, TheCollectButtonFollowsReadyAnimalsWithinASecond) {
    OpenFarm();
    game->Advance(1.0);
    EXPECT_TRUE(farm().collectButton->activeSelf());
    farm().Collect();
    game->Advance(1.0);
    EXPECT_FALSE(farm().collectButton->activeSelf());
    farm().DoFeed(0);
    // The clock jump alone makes the animal ready; the second of game time after it lets the
    // button's refresh notice.
    game->MoveClock(1440 * 60.0);
    game->Advance(1.0);
    EXPECT_TRUE(farm().collectButton->activeSelf());
}

TEST_F(FeedControllerTest, WidgetQueriesHintsAndTheNextReadyTime) {
    OpenFarm();
    EXPECT_TRUE(farm().ShoudShowTips());
    EXPECT_TRUE(farm().objCollectTip->activeSelf());
    // The value is the seconds left until the next animal is ready, so an animal that is ready
    // already gives zero or less.
    EXPECT_LE(farm().GetMiniHungryTime(), 0);
    farm().Collect();
    EXPECT_TRUE(farm().ShoudShowTips());
    EXPECT_TRUE(farm().objFeedTip->activeSelf());
    EXPECT_TRUE(farm().IsAnimalHungry(0));
    // The food menu is the feed hint itself.
    farm().FoodButton();
    // The call is made for its side effect: besides answering, it shows or hides the hint objects.
    farm().ShoudShowTips();
    EXPECT_FALSE(farm().objFeedTip->activeSelf());
    farm().DoFeed(0);
    EXPECT_FALSE(farm().ShoudShowTips());
    EXPECT_FALSE(farm().IsAnimalHungry(0));
    // No animal of type 3 is owned, and a type without animals is not hungry.
    EXPECT_FALSE(farm().IsAnimalHungry(3));
    game->MoveClock(600);
    // 86400 seconds of production less the 600 that passed leaves 85800.
    EXPECT_EQ(farm().GetMiniHungryTime(), 1440 * 60 - 600);
    farm().SellAnimal(0);
    // With the last animal sold there is no time to report, and a reserved value is returned in
    // place of a number of seconds.
    EXPECT_EQ(farm().GetMiniHungryTime(), FeedController::kNoAnimalReady);
}

TEST_F(FeedControllerTest, ReportsEarningsToTheAndroidSideAtTheTap) {
    OpenFarm();
    farm().Collect();
    const auto reports = game->android().CallsTo("onReward");
    bool found = false;
    // Any matching call is enough, so other rewards may be reported too. The size is tested first
    // because the arguments are indexed after it.
    for (const auto& call : reports)
        if (call.args.size() == 2 && call.args[0] == engine::AndroidArg{std::string("animal_coin_0")} &&
            call.args[1] == engine::AndroidArg{5})
            found = true;
    EXPECT_TRUE(found);
}

}  // namespace
