// The loss on the board and the level-failed screen it opens: the counters, the one report to the
// Android side per play, the life taken, and the retry request.
#include "map/UIFailed.h"

#include <gtest/gtest.h>

#include "tests/map/LevelEndFixture.h"

namespace maptest {
namespace {

class UIFailedTest : public LevelEndFixture {
protected:
    bool FailedShown() const { return IsShown("/PopupCanvas/UIPanelViews/UIFailed"); }
    int Saved(const std::string& key) const { return game->store().GetInt(key, 0); }
};

TEST_F(UIFailedTest, TheLastLifeLostRaisesTheCountersOnceReportsOnceAndLeavesNoLife) {
    LivesModel::Instance().SetCurrentLives(1);
    StartLevel(6, 6);
    game->android().Clear();
    const int saleBefore = Saved("SaleOffPack");
    board->StartSequence(board->Fail());
    EXPECT_TRUE(board->isGameOver);

    game->Advance(0.2);
    EXPECT_FALSE(FailedShown());
    game->Advance(0.1);
    ASSERT_TRUE(FailedShown());
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 0);
    EXPECT_EQ(Saved("FailCount"), 1);
    EXPECT_EQ(Saved("SaleOffPack"), saleBefore + 1);
    EXPECT_EQ(Saved("game_failed_times"), 1);
    EXPECT_EQ(Saved("level_failed_times6"), 1);
    EXPECT_EQ(Saved("open_level_count"), 6);
    EXPECT_EQ(Commands(40006), 1);
    EXPECT_FALSE(board->tableCardList.empty());
    game->Advance(0.5);
    EXPECT_TRUE(board->tableCardList.empty());
    EXPECT_TRUE(board->handCardList.empty());

    // A second opening before the board is reset counts again but reports nothing more.
    UIManager::Instance().GetPanel(UIPanelType::UIFailed)->OnCloseAnimationFinshied();
    UIManager::Instance().OpenPanel(UIPanelType::UIFailed);
    EXPECT_EQ(Saved("FailCount"), 2);
    EXPECT_EQ(Commands(40006), 1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 0);

    // Continue asks the level screen to start the level again; without a life that ends in the lives
    // shop there.
    ASSERT_TRUE(game->PressButton("/PopupCanvas/UIPanelViews/UIFailed/Panel/ContinueButton"));
    EXPECT_EQ(Menu::nextAction, LevelNextAction::PopUpPlayPanel);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 6);
    game->Advance(1.2);
    EXPECT_TRUE(IsShown("/Level"));
    EXPECT_EQ(Saved("EnterLevel6Count"), 1);
}

TEST_F(UIFailedTest, ALossDuringUnlimitedLivesTakesNoLifeButStillCounts) {
    LivesModel::Instance().SetCurrentLives(3);
    LivesModel::Instance().AddUnlimitedLivesTime(600);
    StartLevel(6, 6);
    board->StartSequence(board->Fail());
    game->Advance(1);
    ASSERT_TRUE(FailedShown());
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 3);
    EXPECT_EQ(Saved("FailCount"), 1);
    EXPECT_EQ(Saved("level_failed_times6"), 1);
}

}  // namespace
}  // namespace maptest
