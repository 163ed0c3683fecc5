// The quit panel over a level in play: giving up loses the level through the level-failed screen,
// staying leaves the board as it was.
#include "map/PanelQuitLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The two ways out of a level on the level screen's road agree: the board's top-left control and the
// pause menu's Exit both ask in the quit panel, where giving up costs a life and staying costs nothing.
TEST_F(PanelQuitLevelTest, TheBackControlAndThePauseMenusExitBothAskBeforeTheLevelIsGivenUp) {
    struct Way {
        const char* what;
        std::vector<std::string> taps;
    };
    const std::vector<Way> ways = {
        {"back control", {"/Game/GameCanvas/BackLevelButton"}},
        {"pause menu's Exit",
         {"/Game/GameCanvas/PauseButton", "/PopupCanvas/PanelManager/UISetting/Panel/ExitButton"}},
    };
    for (const Way& way : ways) {
        for (const bool giveUp : {false, true}) {
            SCOPED_TRACE(std::string(way.what) + (giveUp ? ", give up" : ", play on"));
            TearDown();
            SetUp();
            LivesModel::Instance().SetCurrentLives(3);
            StartLevel(6, 6);
            for (const std::string& tap : way.taps) {
                ASSERT_TRUE(game->PressButton(tap));
                game->Advance(0.5);
            }
            ASSERT_TRUE(IsShown("/PopupCanvas/PanelManager/QuitLevel"));
            EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game) << "nothing is left before the answer";
            ASSERT_TRUE(game->PressButton(kPath + (giveUp ? "OKButton" : "CancelButton")));
            game->Advance(1);
            EXPECT_EQ(LivesModel::Instance().CurrentLives(), giveUp ? 2 : 3);
            EXPECT_EQ(IsShown("/PopupCanvas/UIPanelViews/UIFailed"), giveUp);
            EXPECT_EQ(board->isGameOver, giveUp);
        }
    }
}

// Once the level has ended by itself, the back control no longer gives it up: the end screen that is
// coming takes the one life.
TEST_F(PanelQuitLevelTest, TheBackControlOfALevelThatHasEndedAsksNothing) {
    LivesModel::Instance().SetCurrentLives(3);
    StartLevel(6, 6);
    board->StartSequence(board->Fail());
    ASSERT_TRUE(game->PressButton("/Game/GameCanvas/BackLevelButton"));
    game->Frames(2);
    EXPECT_FALSE(IsShown("/PopupCanvas/PanelManager/QuitLevel"));
    game->Advance(1);
    EXPECT_TRUE(IsShown("/PopupCanvas/UIPanelViews/UIFailed"));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 2);
}

}  // namespace
}  // namespace maptest
