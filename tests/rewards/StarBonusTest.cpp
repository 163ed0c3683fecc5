// The endless map's star bonus: the 43-row cycle, paying only by the exit button, and the open-again
// and rate offers after it.
#include <gtest/gtest.h>

#include "economy/SystemNotify.h"
#include "rewards/PanelStarBonus.h"
#include "tests/map/MapFixture.h"

namespace {

using maptest::MapFixture;

class StarBonusTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        QuietArrival();
        OpenMap(30);
        store().SetInt(PanelStarBonus::kRateKey, 1);
    }
    PanelStarBonus* OpenBox() {
        DataManager::ChangeStarBonusStarCount(20);
        map().OpenStarBonus();
        auto* panel = dynamic_cast<PanelStarBonus*>(PanelManager::instance->TopPanel());
        EXPECT_TRUE(panel);
        return panel;
    }
    // Opens the box, lets its three slots turn and leaves by the exit button.
    void OpenAndCollect() {
        PanelStarBonus* panel = OpenBox();
        game->Advance(0.7);
        panel->ButtonOpen();
        game->Advance(4.7);
        ASSERT_TRUE(panel->exitButton->activeSelf());
        panel->Exit();
        game->Advance(0.6);
    }
};

// Every row pays once in order; after row 42 the cycle starts again at row 0.
TEST_F(StarBonusTest, TheRowsPayInACycleOf43) {
    store().SetInt("StarBonusIndex", 41);
    for (const int row : {41, 42, 0}) {
        SCOPED_TRACE(row);
        const int coins = DataManager::GetGoldCount();
        const int joker = DataManager::GetToolCount(0);
        const int undo = DataManager::GetUnDoCount();
        OpenAndCollect();
        EXPECT_EQ(DataManager::GetGoldCount() - coins,
                  DataManager::starBonus[row][1][0] + DataManager::starBonus[row][1][2]);
        EXPECT_EQ(DataManager::GetToolCount(0) - joker, DataManager::starBonus[row][0][1] == 2 ? 1 : 0);
        EXPECT_EQ(DataManager::GetUnDoCount() - undo, DataManager::starBonus[row][0][1] == 8 ? 1 : 0);
        EXPECT_EQ(DataManager::GetStarBonusIndex(), (row + 1) % 43);
        EXPECT_EQ(DataManager::GetStarBonusStarCount(), 0);
        game->Advance(5);
    }
}

// Leaving by the back key pays nothing and keeps the row and the stars for the next opening; the exit
// button saves everything before the panel shrinks and the coins fly.
TEST_F(StarBonusTest, OnlyTheExitButtonPaysAndItSavesFirst) {
    const int coins = DataManager::GetGoldCount();
    PanelStarBonus* panel = OpenBox();
    game->Advance(0.7);
    panel->ButtonOpen();
    game->Advance(2);
    game->PressBack();
    game->Advance(1);
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 0);
    EXPECT_EQ(DataManager::GetStarBonusStarCount(), 20);

    map().OpenStarBonus();
    panel = dynamic_cast<PanelStarBonus*>(PanelManager::instance->TopPanel());
    ASSERT_TRUE(panel);
    game->Advance(0.7);
    panel->ButtonOpen();
    game->Advance(4.7);
    panel->Exit();
    // Saved at the tap: a quit now keeps all of it.
    game->ReopenStore();
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 50);
    EXPECT_EQ(DataManager::GetToolCount(0), 1);
    EXPECT_EQ(DataManager::GetStarBonusIndex(), 1);
    panel->Exit();
    game->Advance(6);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 50);
}

TEST_F(StarBonusTest, WithTooFewStarsTheInfoPanelShows) {
    DataManager::ChangeStarBonusStarCount(7);
    map().OpenStarBonus();
    EXPECT_EQ(TopStackPanel(), "StarBonusInfo");
}

// With a video ready the open-again offer follows; its video pays the row just paid of the second table.
TEST_F(StarBonusTest, TheOpenAgainOfferFollowsAndPaysTheRowJustPaid) {
    SystemNotify::isVideoReady = true;
    OpenAndCollect();
    EXPECT_TRUE(PanelBoxAgain::openBoxAgain);
    EXPECT_EQ(PanelBoxAgain::boxType, 1);
    game->Advance(3);
    EXPECT_EQ(TopStackPanel(), PanelBoxAgain::kLayoutName);
    EXPECT_FALSE(PanelBoxAgain::openBoxAgain);
    const int coins = DataManager::GetGoldCount();
    dynamic_cast<PanelBoxAgain*>(PanelManager::instance->TopPanel())->WatchVideo();
    game->android().SendMessage("NotifyVideoWatched", "");
    game->Advance(4);
    EXPECT_EQ(DataManager::GetGoldCount() - coins, DataManager::starBoxTwiceBonus[0][0]);
    SystemNotify::isVideoReady = false;
}

}  // namespace
