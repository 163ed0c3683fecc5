// The streak bar on the board screen of the whole game: it shows itself at the level start only once
// three levels are open, and the player's stock draw empties it.
#include <gtest/gtest.h>

#include "boosters/ComboBonus.h"
#include "boosters/layouts/StreakLayouts.h"
#include "tests/map/LevelEndFixture.h"

namespace maptest {
namespace {

class ComboBonusSceneTest : public LevelEndFixture {
protected:
    // As LevelEndFixture::StartLevel, with the bar on the board side's canvas.
    void StartWithBar(int level, int open) {
        WriteLevel(level);
        game->store().SetInt("open_level_count", open);
        StreakLayouts::Register();
        GameScene::Build(game->scene());
        bar = StreakLayouts::Build(game->scene(), game->scene().Find("/Game/GameCanvas", true));
        game->Frames(1);
        LevelDataManager::Instance().SetCurrentLevel(level);
        SceneMngr::Instance()->GotoSceneGame();
        game->Advance(6);
        board = GameManager::instance.Get();
        ASSERT_NE(board, nullptr);
    }

    ComboBonus* bar = nullptr;
};

TEST_F(ComboBonusSceneTest, TheBarShowsAtTheLevelStartFromThreeOpenLevels) {
    StartWithBar(5, 3);
    ASSERT_EQ(ComboBonus::Instance(), bar);
    EXPECT_TRUE(bar->objContent->activeInHierarchy());
    EXPECT_EQ(bar->bonusCount, 20);
}

TEST_F(ComboBonusSceneTest, WithTwoOpenLevelsTheBarStaysHidden) {
    StartWithBar(2, 2);
    EXPECT_FALSE(bar->objContent->activeInHierarchy());
}

TEST_F(ComboBonusSceneTest, ThePlayersStockDrawEmptiesTheBar) {
    StartWithBar(5, 3);
    ASSERT_TRUE(board->canTouch);
    bar->AddCombo(true, {0, 0, 0});
    bar->AddCombo(false, {0, 0, 0});
    ASSERT_EQ(bar->currentCombo, 2);
    game->Advance(0.5);
    game->TapWorld(board->handCardList.back()->transform().position());
    game->Frames(2);
    EXPECT_EQ(board->currentCombo, 0);
    EXPECT_EQ(bar->currentCombo, 0);
}

// A card to the waste from the left joker pile feeds the bar like a table pick.
TEST_F(ComboBonusSceneTest, ALeftJokerTakenFeedsTheBar) {
    StartWithBar(5, 3);
    ASSERT_TRUE(board->canTouch);
    ASSERT_FALSE(board->bossCardList.empty());
    ASSERT_EQ(bar->currentCombo, 0);
    game->TapWorld(board->bossCardList.back()->transform().position());
    game->Frames(2);
    EXPECT_TRUE(board->bossCardList.empty());
    EXPECT_EQ(bar->currentCombo, 1);
}

}  // namespace
}  // namespace maptest
