// The pause button opens the settings panel as the pause page, with the click sound.
#include "board/MenuButton.h"

#include <gtest/gtest.h>

#include "foundation/PanelPause.h"
#include "tests/board/GameUIManagerFixture.h"

namespace boardtest {
namespace {

class MenuButtonTest : public GameUIManagerFixture {};

TEST_F(MenuButtonTest, ThePauseButtonOpensTheSettingsPanelAsThePausePage) {
    PanelPause::type = SettingType::Level;
    StartLevel(8, MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0));
    game->Advance(5);  // the deal and the goal banner: display taps are on again
    ASSERT_TRUE(game->loop().uiEvents().enabled());
    ASSERT_TRUE(game->PressButton("/Game/GameCanvas/PauseButton"));
    EXPECT_EQ(PanelPause::type, SettingType::Game);
    EXPECT_TRUE(PanelInFront("UISetting"));
    EXPECT_EQ(Played("button_taped"), 1);
    PanelPause::type = SettingType::Level;
}

TEST_F(MenuButtonTest, WhileTheBoardDealsThePauseButtonTakesNoTap) {
    StartLevel(8, MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0));
    ASSERT_TRUE(game->PressButton("/Game/GameCanvas/PauseButton"));
    EXPECT_FALSE(PanelInFront("UISetting"));
}

}  // namespace
}  // namespace boardtest
