// The endless map's level road on the real scene with a real level: a level started from the map ends
// in the map's level-won or level-failed panel, whose Next and Retry go back through the map.
#include <gtest/gtest.h>

#include "economy/ItemRateModel.h"
#include "economy/LivesModel.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "map/PanelFail.h"
#include "map/PanelPass.h"
#include "map/UIMap.h"
#include "rewards/DailyLoginModel.h"
#include "tests/map/LevelEndFixture.h"
#include "tests/map/PanelStubs.h"
#include "tests/map/QuietLevelScreen.h"

namespace maptest {
namespace {

class MapLevelEndTest : public LevelEndFixture {
protected:
    void SetUp() override {
        LevelEndFixture::SetUp();
        StubsOn() = true;
        StubStackPanel(PanelType::PiggyBank);
        StubStackPanel(PanelType::UIRateUS);
        UIMap::isNext = UIMap::isRetry = UIMap::isUnlockLevel = false;
    }
    void TearDown() override {
        StubsOn() = false;
        UIMap::isNext = UIMap::isRetry = UIMap::isUnlockLevel = false;
        LevelEndFixture::TearDown();
    }

    // Boots on the map with `open` levels open and plays `level` from it.
    void StartFromMap(int level, int open) {
        WriteLevel(level);
        game->store().SetInt("open_level_count", open);
        GameScene::Build(game->scene());
        game->Frames(1);
        MarkLevelScreenPopupsShown();
        for (int i = 0; i < 12; ++i) DataManager::SetLevelBoxInit(i, true);
        DataManager::SetShowPiggyBank(true);
        DailyLoginModel::Instance().SaveBonusTime();
        ItemRateModel::Instance().SetRateUIHasPopUp(open + 1);
        SceneManager::instance->GotoMap();
        game->Frames(3);
        LevelDataManager::Instance().SetCurrentLevel(level);
        SceneMngr::Instance()->GotoSceneGame();
        game->Advance(6);
        board = GameManager::instance.Get();
        ASSERT_NE(board, nullptr);
    }
    std::string TopStackPanel() const {
        PanelBase* top = PanelManager::instance ? PanelManager::instance->TopPanel() : nullptr;
        return top ? top->gameObject()->name() : "";
    }
};

// A win of the highest open level saves the result and opens the next level as the panel opens (a quit
// right then keeps it all); Next goes back to the map, which plays the unlock and opens the level-start
// panel of the new level.
TEST_F(MapLevelEndTest, AWinFromTheMapSavesOpensTheNextLevelAndGoesOn) {
    StartFromMap(12, 12);
    board->currentScore = 4321;
    board->currentStarCount = 2;
    board->StartSequence(board->Pass());
    game->Advance(4);
    ASSERT_EQ(TopStackPanel(), PanelPass::kLayoutName);
    EXPECT_TRUE(UIMap::isUnlockLevel);
    // The board's final result, with its clearing bonuses.
    const int score = board->currentScore;
    const int stars = board->currentStarCount;
    EXPECT_GE(score, 4321);
    game->ReopenStore();
    EXPECT_EQ(game->store().GetInt("Stage12Score"), score);
    EXPECT_EQ(game->store().GetInt("Stage12Star"), stars);
    EXPECT_EQ(game->store().GetInt("StageLock13"), 1);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 13);
    EXPECT_EQ(game->store().GetInt("ThougthNewLevel"), 1);

    auto* pass = dynamic_cast<PanelPass*>(PanelManager::instance->TopPanel());
    pass->Next();
    game->Advance(1.2);
    EXPECT_TRUE(SceneManager::instance->IsMapShown());
    EXPECT_EQ(UIMap::Instance()->targetLevelButton1->levelIndex, 13);
    game->Advance(2);
    EXPECT_EQ(TopStackPanel(), "UIPlayGoal");
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 13);
    // Exactly one level opened for the win.
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 13);
}

// A win of a lower level opens nothing and plays no unlock.
TEST_F(MapLevelEndTest, AWinOfALowerLevelOpensNothing) {
    StartFromMap(8, 12);
    board->currentStarCount = 3;
    board->StartSequence(board->Pass());
    game->Advance(4);
    ASSERT_EQ(TopStackPanel(), PanelPass::kLayoutName);
    EXPECT_FALSE(UIMap::isUnlockLevel);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 12);
    EXPECT_EQ(game->store().GetInt("Stage8Star"), 3);
}

// A loss from the map takes one life as the panel opens (saved at once, never twice); Retry goes back
// to the map, which opens the level-start panel of the same level.
TEST_F(MapLevelEndTest, ALossFromTheMapTakesOneLifeAndRetries) {
    StartFromMap(12, 12);
    const int lives = LivesModel::Instance().CurrentLives();
    board->StartSequence(board->Fail());
    game->Advance(1);
    ASSERT_EQ(TopStackPanel(), PanelFail::kLayoutName);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
    game->ReopenStore();
    LivesModel::ResetInstance();
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
    EXPECT_EQ(game->store().GetInt("FailCount"), 1);
    auto* fail = dynamic_cast<PanelFail*>(PanelManager::instance->TopPanel());
    fail->Retry();
    game->Advance(1.2);
    EXPECT_TRUE(SceneManager::instance->IsMapShown());
    EXPECT_EQ(TopStackPanel(), "UIPlayGoal");
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 12);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
    EXPECT_EQ(game->store().GetInt("FailCount"), 1);
}

// The goals of the failed panel, without and with a streak goal; a streak goal with more card goals
// than slots stays inside the slots.
TEST_F(MapLevelEndTest, TheFailedPanelMarksEachGoal) {
    StartFromMap(12, 12);
    board->StartSequence(board->Fail());
    game->Advance(1);
    auto* fail = dynamic_cast<PanelFail*>(PanelManager::instance->TopPanel());
    ASSERT_TRUE(fail);
    board->targetCombo = 0;
    board->blueCardCount = 2;
    board->currentBlueCard = 1;
    board->targetCard = 3;
    board->currentTargetCard = 2;
    fail->ShowTarget();
    const bool met[5] = {true, false, true, true, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(fail->normalCard[i]->gameObject()->activeSelf());
        EXPECT_EQ(fail->normalCard[i]->sprite(), fail->cardSprite[i < 2 ? 1 : 0]) << i;
        EXPECT_EQ(fail->noramlMark[i]->sprite(), fail->markSprite[met[i] ? 0 : 1]) << i;
    }
    EXPECT_FALSE(fail->normalCard[5]->gameObject()->activeSelf());
    board->targetCombo = 7;
    board->currentTargetCombo = 3;
    board->targetCard = PanelFail::kGoalSlots;
    board->currentTargetCard = 1;
    fail->ShowTarget();
    EXPECT_EQ(fail->comboMark->sprite(), fail->markSprite[1]);
    EXPECT_FALSE(fail->normalCard[0]->gameObject()->activeSelf());
    EXPECT_EQ(fail->noramlMark[1]->sprite(), fail->markSprite[0]);
    EXPECT_EQ(fail->noramlMark[2]->sprite(), fail->markSprite[1]);
}

}  // namespace
}  // namespace maptest
