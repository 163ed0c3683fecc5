// The streak bar on the board screen of the whole game: it shows itself at the level start only once
// three levels are open, and the player's stock draw empties it.
#include <gtest/gtest.h>

#include <string>

#include "board/GameUIManager.h"
#include "board/UI_BossCardCount.h"
#include "boosters/ComboBonus.h"
#include "boosters/layouts/StreakLayouts.h"
#include "tests/map/LevelEndFixture.h"

namespace maptest {
namespace {

class ComboBonusSceneTest : public LevelEndFixture {
protected:
    // As LevelEndFixture::StartLevel, with the bar on the board side's canvas.
    void StartWithBar(int level, int open, const boardtest::TinyLevel& file = {}) {
        WriteLevel(level, file);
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

// Only the player's own stock draw empties the bar: the draws made by a bandage and by parking the open
// card in the save slot leave it as it was.
TEST_F(ComboBonusSceneTest, BandageAndParkDrawsKeepTheBar) {
    // Over the first stock card, a Five: a Six, a Five, a bandaged Four and a gold King.
    boardtest::TinyLevel level;
    level.Set("mapSize", "1,1,4").Set("map", "1,1,7,3").Set("handCardCount", "4").Set("bossCardCount", "0");
    level.Set("fixedCard", "5,9,2,9|6,5,4,12");
    StartWithBar(5, 3, level);
    ASSERT_TRUE(board->canTouch);
    ASSERT_EQ(board->currentValue, 5);
    auto tap = [this](int column) {
        game->TapWorld(GameManager::tableCardIsPressedList.At(0, 0, column)->transform().position());
        game->Advance(1.2);
    };
    tap(0);
    tap(1);
    ASSERT_EQ(bar->currentCombo, 2);
    const std::string lit = bar->itemAnimators[1]->GetCurrentStateName();
    ASSERT_NE(lit, ComboBonus::kInit);

    tap(2);  // the bandage comes off and a stock card is drawn
    ASSERT_EQ(board->currentValue, 9);
    EXPECT_EQ(board->currentCombo, 2);
    EXPECT_EQ(bar->currentCombo, 2);
    board->SaveCard();  // the open Nine is parked and the next card drawn
    game->Advance(1.2);
    ASSERT_EQ(board->currentValue, 2);
    EXPECT_EQ(board->currentCombo, 0);
    EXPECT_EQ(bar->currentCombo, 2);
    EXPECT_EQ(bar->itemAnimators[1]->GetCurrentStateName(), lit);
}

// A card to the waste from the left joker pile feeds the bar like a table pick; the pile counts one less.
TEST_F(ComboBonusSceneTest, ALeftJokerTakenFeedsTheBar) {
    StartWithBar(5, 3);
    ASSERT_TRUE(board->canTouch);
    ASSERT_FALSE(board->bossCardList.empty());
    ASSERT_EQ(bar->currentCombo, 0);
    game->TapWorld(board->bossCardList.back()->transform().position());
    game->Frames(2);
    EXPECT_TRUE(board->bossCardList.empty());
    EXPECT_EQ(bar->currentCombo, 1);
    EXPECT_EQ(GameUIManager::Instance()->bossCardCount->bossCount->text(), "0");
    // Taken back, it is counted on its pile again; the bar keeps what it has counted.
    ASSERT_TRUE(board->UnDo());
    EXPECT_EQ(GameUIManager::Instance()->bossCardCount->bossCount->text(), "1");
    EXPECT_EQ(bar->currentCombo, 1);
}

}  // namespace
}  // namespace maptest
