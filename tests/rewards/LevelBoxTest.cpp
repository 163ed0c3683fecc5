// The level boxes along the endless map: starting, the wait on the device clock, the skip price, the
// coin skip, the video that shortens the wait, the looks and taps, and the info panel.
#include <gtest/gtest.h>

#include "economy/SystemNotify.h"
#include "economy/VideoBonusType.h"
#include "engine/ui/Button.h"
#include "farm/FeedController.h"
#include "map/Menu.h"
#include "rewards/PanelBoxBonus.h"
#include "rewards/PanelBoxBonusPanel.h"
#include "tests/map/MapFixture.h"

namespace {

using maptest::MapFixture;

class LevelBoxTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        store().SetInt(Menu::kChickenHasOpenKey, 1);
        DataManager::SetShowPiggyBank(true);
        DailyLoginModel::Instance().SaveBonusTime();
    }
    static LevelBox& Box(int index) { return *map().levelBox[static_cast<std::size_t>(index)]; }
    // Starts box 0 (behind level 10) by arriving on the map with 11 open levels.
    void StartFirstBox() {
        OpenMap(11);
        ASSERT_EQ(DataManager::GetLevelBoxIndex(), 0);
        PanelManager::instance->ExitPanel();
        game->Frames(40);
    }
};

TEST_F(LevelBoxTest, SkipPriceFallsWithTheTimeLeft) {
    struct Case {
        int box;
        int seconds;
        int price;
    };
    const Case cases[] = {{0, 3600, 30}, {0, 3599, 29}, {0, 1800, 15}, {0, 120, 1}, {0, 119, 0},  {0, 1, 0},
                          {0, 0, 0},     {9, 5400, 30}, {9, 180, 1},   {9, 179, 0}, {0, 7200, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelBox::SkipPrice(c.box, c.seconds), c.price) << c.box << " " << c.seconds;
}

// A beaten box level starts its box on the next arrival; its wait runs on the device clock, across a
// restart, and neither direction of a clock change can make it negative or pay twice.
TEST_F(LevelBoxTest, TheWaitFollowsTheDeviceClock) {
    OpenMap(10);
    EXPECT_EQ(DataManager::GetLevelBoxIndex(), -1);
    EXPECT_EQ(TopStackPanel(), "");
    SceneManager::instance->GotoMenu();
    game->Frames(1);
    StartFirstBox();
    EXPECT_EQ(LevelBox::TimeLeft(), 3600);
    game->ReopenStore();
    game->MoveClock(1800);
    EXPECT_EQ(LevelBox::TimeLeft(), 1800);
    EXPECT_EQ(LevelBox::CurrentSkipPrice(), 15);
    // Set back by two hours: a longer wait, but never a price above a full skip.
    game->MoveClock(-7200);
    EXPECT_EQ(LevelBox::TimeLeft(), 9000);
    EXPECT_EQ(LevelBox::CurrentSkipPrice(), 30);
    // Far forward: the wait is over and stays at 0.
    game->MoveClock(20000);
    EXPECT_EQ(LevelBox::TimeLeft(), 0);
    const int coins = DataManager::GetGoldCount();
    EXPECT_EQ(LevelBox::SkipByCoins(), LevelBox::SkipResult::Opened);
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    LevelBox::OpenCurrentBox();
    game->ReopenStore();
    EXPECT_TRUE(DataManager::GetLevelBoxCollected(0));
    EXPECT_EQ(LevelBox::SkipByCoins(), LevelBox::SkipResult::NoBox);
}

TEST_F(LevelBoxTest, SkippingForCoins) {
    StartFirstBox();
    game->MoveClock(600);
    DataManager::ChangeGoldCount(10);
    EXPECT_EQ(LevelBox::SkipByCoins(), LevelBox::SkipResult::NotEnoughCoins);
    EXPECT_EQ(TopStackPanel(), "GoldShop");
    EXPECT_EQ(DataManager::GetGoldCount(), 10);
    EXPECT_FALSE(DataManager::GetLevelBoxCollected(0));
    game->ReopenStore();
    DataManager::ChangeGoldCount(40);
    EXPECT_EQ(LevelBox::SkipByCoins(), LevelBox::SkipResult::Opened);
    EXPECT_EQ(DataManager::GetGoldCount(), 50 - 25);
    EXPECT_EQ(LevelBox::TimeLeft(), 0);
    // A quit before Claim: the box stays current and free, and skipping again costs nothing.
    game->ReopenStore();
    EXPECT_FALSE(DataManager::GetLevelBoxCollected(0));
    EXPECT_EQ(LevelBox::SkipByCoins(), LevelBox::SkipResult::Opened);
    EXPECT_EQ(DataManager::GetGoldCount(), 25);
}

// Each watched video takes 30 minutes off; two make a 60-minute box free, and a third leaves it at 0.
TEST_F(LevelBoxTest, VideosShortenTheWait) {
    StartFirstBox();
    SystemNotify::isVideoReady = true;
    for (const int left : {1800, 0, 0}) {
        LevelBox::SkipByVideo();
        EXPECT_EQ(SystemNotify::videoBonusType, static_cast<int>(VideoBonusType::LevelBoxTime));
        game->android().SendMessage("NotifyVideoWatched", "");
        game->Frames(2);
        game->ReopenStore();
        EXPECT_EQ(LevelBox::TimeLeft(), left);
    }
    SystemNotify::isVideoReady = false;
    LevelBox::SkipByVideo();
    EXPECT_EQ(TopStackPanel(), "PassVideoNotReady");
}

// Starting box 2 while box 0 is current and unopened passes box 0: opened look, no tap, no pay. A box
// ahead answers with its info panel.
TEST_F(LevelBoxTest, ALaterBoxPassesAnUnopenedOne) {
    StartFirstBox();
    SceneManager::instance->GotoMenu();
    game->Frames(1);
    OpenMap(36);
    EXPECT_EQ(DataManager::GetLevelBoxIndex(), 2);
    EXPECT_TRUE(DataManager::GetLevelBoxInit(1));
    EXPECT_EQ(TopStackPanel(), "BoxBonus");
    PanelManager::instance->ExitPanel();
    game->Frames(40);
    EXPECT_TRUE(Box(0).IsOpenedLook());
    EXPECT_TRUE(Box(0).transform().GetChild(0)->gameObject()->activeSelf());
    Box(0).ShowBoxPanel();
    EXPECT_EQ(TopStackPanel(), "");
    Box(2).ShowBoxPanel();
    EXPECT_EQ(TopStackPanel(), "BoxBonus");
    PanelManager::instance->ExitPanel();
    game->Frames(40);
    Box(4).ShowBoxPanel();
    EXPECT_EQ(TopStackPanel(), "BoxInfo");
    EXPECT_EQ(PanelBoxInfo::levelIndex, Box(4).levelIndex);
}

// The info panel of a box at level 10 with 8 levels open reads 7/10, filled to 0.7; Play opens the
// level-start panel for the highest open level.
TEST_F(LevelBoxTest, TheInfoPanelShowsTheWayToTheBox) {
    QuietArrival();
    OpenMap(8);
    Box(0).ShowBoxPanel();
    auto* info = dynamic_cast<PanelBoxInfo*>(PanelManager::instance->TopPanel());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sliderText->text(), "7/10");
    EXPECT_NEAR(info->sliderImage->fillAmount(), 0.7f, 1e-5);
    EXPECT_EQ(info->desText->text(), "Beat the level 10 to open box!");
    info->Play();
    EXPECT_EQ(TopStackPanel(), "UIPlayGoal");
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 8);
}

// The open-again video of a level box pays row "LevelBoxIndex" of the second rewards, the last row for
// an index beyond them.
TEST_F(LevelBoxTest, TheOpenAgainVideoPaysTheBoxsSecondReward) {
    for (const auto& [index, coins] : {std::pair{3, 90}, std::pair{15, 100}}) {
        DataManager::SetLevelBoxIndex(index);
        PanelBoxAgain::boxType = 0;
        const int before = DataManager::GetGoldCount();
        SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::BoxAgain);
        game->android().SendMessage("NotifyVideoWatched", "");
        game->Advance(6);
        EXPECT_EQ(DataManager::GetGoldCount() - before, coins) << index;
    }
}

}  // namespace

namespace {

// A box from its wait to Claim in its panel: the countdown, the free box, the opening, and the reward
// saved only at Claim, all at once, before its coins fly.
TEST_F(LevelBoxTest, ABoxFromItsWaitToClaim) {
    StartFirstBox();
    Box(0).ShowBoxPanel();
    auto* panel = dynamic_cast<PanelBoxBonus*>(PanelManager::instance->TopPanel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->timeText->text(), "01:00:00");
    EXPECT_EQ(panel->priceText->text(), "30");
    EXPECT_EQ(panel->videoText->text(), "30M");
    game->MoveClock(3600);
    game->Advance(1.05);
    EXPECT_TRUE(panel->freeGo->activeSelf());
    EXPECT_FALSE(panel->timeGo->activeSelf());
    const int coins = DataManager::GetGoldCount();
    panel->ButtonGold();
    game->Advance(1.0);
    // Closed in the middle of the opening: nothing paid, the box still there to open.
    panel->ExitPanel();
    game->Advance(0.5);
    game->ReopenStore();
    EXPECT_FALSE(DataManager::GetLevelBoxCollected(0));
    EXPECT_EQ(DataManager::GetGoldCount(), coins);

    Box(0).ShowBoxPanel();
    panel->ButtonGold();
    game->Advance(2.2);
    EXPECT_TRUE(panel->claimButton->activeSelf());
    EXPECT_TRUE(panel->bonusSlot[0]->activeSelf());
    EXPECT_EQ(panel->bonusText[0]->text(), "x120");
    panel->Claim();
    EXPECT_TRUE(DataManager::GetLevelBoxCollected(0));
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 120);
    game->ReopenStore();
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 120);
    game->Advance(5);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 120);
    EXPECT_TRUE(Box(0).IsOpenedLook());
    Box(0).ShowBoxPanel();
    EXPECT_EQ(TopStackPanel(), "");
}

}  // namespace

namespace {

// The fixed reward panel pays as it opens, closes itself, and closes only itself.
TEST_F(LevelBoxTest, TheFixedRewardPanelPaysAtOnceAndClosesOnlyItself) {
    QuietArrival();
    OpenMap(12);
    FeedController::bonus.clear();
    PanelManager::instance->EnterPanel(PanelType::BoxInfo);
    const int coins = DataManager::GetGoldCount();
    PanelManager::instance->EnterPanel(std::string("BoxBonusPanel"));
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 30);
    ASSERT_EQ(FeedController::bonus.size(), 1);
    EXPECT_EQ(FeedController::bonus[0], 1);
    game->ReopenStore();
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 30);
    game->Advance(5);
    EXPECT_EQ(TopStackPanel(), "BoxInfo");
    EXPECT_EQ(store().GetInt(PanelBoxBonusPanel::kFeedTipKey), 1);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 30);
    FeedController::bonus.clear();
}

}  // namespace
