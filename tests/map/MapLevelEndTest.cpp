// The endless map's level road on the real scene with a real level: a level started from the map ends
// in the map's level-won or level-failed panel, whose Next and Retry go back through the map.
#include <gtest/gtest.h>

#include "economy/ItemRateModel.h"
#include "economy/LivesModel.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "foundation/TaskType.h"
#include "map/PanelFail.h"
#include "map/PanelPass.h"
#include "map/PanelRetry.h"
#include "engine/util/DeviceInfo.h"
#include "tests/support/GameHarness.h"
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

// The map's level-won panel counts a win for a quest of wins, once, and nothing for other quests.
TEST_F(MapLevelEndTest, TheWonPanelCountsAWinForAWinQuestOnly) {
    for (TaskType type : {TaskType::WinCount, TaskType::PlayCount, TaskType::CardK}) {
        SCOPED_TRACE(TaskTypeName(type));
        TearDown();
        SetUp();
        // A quest already set up, so the level screen's quest widget starts none of its own.
        game->store().SetInt("FirstLevelTask", 1);
        DataManager::SetTaskType(type);
        StartFromMap(8, 12);
        ASSERT_EQ(DataManager::GetTaskCount(), 0);
        board->currentStarCount = 1;
        board->StartSequence(board->Pass());
        game->Advance(6);
        ASSERT_EQ(TopStackPanel(), PanelPass::kLayoutName);
        EXPECT_EQ(DataManager::GetTaskCount(), type == TaskType::WinCount ? 1 : 0);
    }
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

namespace maptest {
namespace {

// The board's back control on a level started from the map opens the retry panel with the level and
// the score; Exit and Retry each take one life and go back after 0.4 s, Retry through the map's start
// of the same level.
TEST_F(MapLevelEndTest, TheBackControlOfAMapLevelAsksInTheRetryPanel) {
    for (const bool retry : {false, true}) {
        SCOPED_TRACE(retry ? "Retry" : "Exit");
        StartFromMap(12, 12);
        board->currentScore = 1234;
        // The level's booster offer, if it opened, is put away first.
        while (PanelManager::instance->TopPanel()) PanelManager::instance->ExitPanel();
        game->Advance(0.5);
        const int lives = LivesModel::Instance().CurrentLives();
        ASSERT_TRUE(game->PressButton("/Game/GameCanvas/BackLevelButton"));
        game->Frames(2);
        ASSERT_EQ(TopStackPanel(), PanelRetry::kLayoutName);
        PanelRetry* panel = PanelRetry::instance.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->levelText->text(), "Level 12");
        EXPECT_EQ(panel->scoreText->text(), "01234");
        EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
        retry ? panel->Retry() : panel->Exit();
        EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
        EXPECT_EQ(UIMap::isRetry, retry);
        game->Advance(2);
        EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
        EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
        UIMap::isRetry = false;
    }
}

// The level label follows the saved language name, else the device's language; Hindi takes its font.
TEST(PanelRetryLabelsTest, TheLevelLabelFollowsTheLanguageAndTheScoreIsPadded) {
    testsupport::GameHarness harness;
    const struct {
        const char* saved;
        engine::SystemLanguage device;
        const char* label;
        bool hindi;
    } cases[] = {
        {"Indian", engine::SystemLanguage::English, "स्तर 7", true},
        {"Turkish", engine::SystemLanguage::French, "Niveau 7", false},
        {"", engine::SystemLanguage::ChineseSimplified, "Level 7", false},
        {"Chinese", engine::SystemLanguage::English, "關卡7", false},
        {"Russian", engine::SystemLanguage::English, "Уровень 7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        harness.store().SetString("Language", c.saved);
        engine::DeviceInfo::Default().SetLanguage(c.device);
        bool hindi = false;
        EXPECT_EQ(PanelRetry::LevelLabel(7, hindi), c.label);
        EXPECT_EQ(hindi, c.hindi);
    }
    EXPECT_EQ(PanelRetry::ScoreLabel(1234), "01234");
    EXPECT_EQ(PanelRetry::ScoreLabel(123456), "123456");
    EXPECT_EQ(PanelRetry::ScoreLabel(0), "00000");
}

}  // namespace
}  // namespace maptest
