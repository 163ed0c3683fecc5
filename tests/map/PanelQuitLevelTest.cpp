// The quit panel over a level in play: giving up loses the level through the level-failed screen,
// staying leaves the board as it was.
#include "map/PanelQuitLevel.h"

#include <gtest/gtest.h>

#include "foundation/PanelManager.h"
#include "tests/map/LevelEndFixture.h"

namespace maptest {
namespace {

const std::string kPath = "/PopupCanvas/PanelManager/QuitLevel/Panel/";

class PanelQuitLevelTest : public LevelEndFixture {
protected:
    void OpenQuit() {
        PanelManager::instance->EnterPanel(PanelType::QuitLevel);
        game->Advance(0.5);
        ASSERT_TRUE(IsShown("/PopupCanvas/PanelManager/QuitLevel"));
    }
};

TEST_F(PanelQuitLevelTest, GivingUpCostsALifeThroughTheLevelFailedScreenExceptDuringUnlimitedLives) {
    for (bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited ? "unlimited lives" : "three lives");
        TearDown();
        SetUp();
        LivesModel::Instance().SetCurrentLives(3);
        if (unlimited) LivesModel::Instance().AddUnlimitedLivesTime(600);
        StartLevel(6, 6);
        OpenQuit();
        ASSERT_TRUE(game->PressButton(kPath + "OKButton"));
        EXPECT_TRUE(board->isGameOver);
        game->Advance(1);
        EXPECT_FALSE(IsShown("/PopupCanvas/PanelManager/QuitLevel"));
        EXPECT_TRUE(IsShown("/PopupCanvas/UIPanelViews/UIFailed"));
        EXPECT_EQ(LivesModel::Instance().CurrentLives(), unlimited ? 3 : 2);
        EXPECT_EQ(Commands(40006), 1);
    }
}

TEST_F(PanelQuitLevelTest, StayingLeavesTheBoardUntouched) {
    StartLevel(6, 6);
    const size_t tableCards = board->tableCardList.size();
    OpenQuit();
    ASSERT_TRUE(game->PressButton(kPath + "CancelButton"));
    game->Advance(1);
    EXPECT_FALSE(IsShown("/PopupCanvas/PanelManager/QuitLevel"));
    EXPECT_FALSE(board->isGameOver);
    EXPECT_EQ(board->tableCardList.size(), tableCards);
    EXPECT_FALSE(IsShown("/PopupCanvas/UIPanelViews/UIFailed"));
}

}  // namespace
}  // namespace maptest
