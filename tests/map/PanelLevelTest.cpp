/*
 * Checks the level-start panel: choosing, buying and spending boosters, the lives check behind
 * Play, and the early fetch of the next level's file. These tests reach the panel with Open, act
 * through UseTool and Play, then read the save and the open panels. The choices live in the static
 * PanelLevel::isUseLevelTool, which outlasts the panel. The unlock and title checks call static
 * functions and open no panel.
 */
#include "map/PanelLevel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/config/Settings.h"
#include "tests/map/LevelScreenFixture.h"

namespace maptest {
namespace {

// Tool numbers for DataManager. UseTool and isUseLevelTool count slots 0, 1 and 2 in the same
// order, so slot 1 is tool 4.
constexpr int kAllFaceUp = 3;
constexpr int kForeseeACard = 4;
constexpr int kRemoveBarrier = 5;

class PanelLevelTest : public LevelScreenFixture {
protected:
    // Settings is shared by all tests, so the host set by the fetch test is reset here.
    void TearDown() override {
        engine::Settings::Instance().Set("server.file_host", "");
        LevelScreenFixture::TearDown();
    }

    // The level-start panel for level 7 of 8 open levels, boosters unlocked.
    PanelLevel& Open() {
        SetOpenLevels(8);
        LevelDataManager::Instance().SetCurrentLevel(7);
        // A status of false means unlocked.
        for (int tool : {kAllFaceUp, kForeseeACard, kRemoveBarrier}) DataManager::SetToolStatus(tool, false);
        // Needs a life and more than five open levels to reach the panel, so tests that want zero
        // lives set them after Open.
        Menu::TryGotoGameScene();
        auto* panel = PanelManager::instance->TopPanel();
        EXPECT_EQ(TopStackPanel(), "UIPlayGoal");
        return *static_cast<PanelLevel*>(panel);
    }
};

TEST_F(PanelLevelTest, ABoughtBoosterIsChosenAndPlayConsumesOneOfEachChosenBooster) {
    DataManager::ChangeToolCount(kAllFaceUp, 2);
    DataManager::ChangeGoldCount(49);
    PanelLevel& panel = Open();
    EXPECT_EQ(panel.levelText->text(), "Level 7");

    // 49 coins do not buy a ForeseeACard (50): the coin shop opens and nothing changes.
    panel.UseTool(1);
    EXPECT_EQ(TopStackPanel(), "GoldShop");
    EXPECT_EQ(DataManager::GetGoldCount(), 49);
    EXPECT_EQ(DataManager::GetToolCount(kForeseeACard), 0);
    EXPECT_FALSE(PanelLevel::isUseLevelTool[1]);
    PanelManager::instance->ExitPanel();

    // Adds to the 49 coins the failed purchase left, giving exactly the price of 50.
    DataManager::ChangeGoldCount(1);
    panel.UseTool(1);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(DataManager::GetToolCount(kForeseeACard), 1);
    EXPECT_TRUE(PanelLevel::isUseLevelTool[1]);
    EXPECT_TRUE(panel.mark[1]->activeSelf());
    panel.UseTool(0);  // owned: only chosen
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_TRUE(PanelLevel::isUseLevelTool[0]);

    panel.Play();
    panel.Play();  // a second tap is ignored
    // One of each chosen booster goes: 2 becomes 1 and 1 becomes 0. The use count of 2 shows that
    // the second Play spent nothing.
    EXPECT_EQ(DataManager::GetToolCount(kAllFaceUp), 1);
    EXPECT_EQ(DataManager::GetToolCount(kForeseeACard), 0);
    EXPECT_EQ(DataManager::GetToolCount(kRemoveBarrier), 0);
    EXPECT_EQ(store().GetInt(PanelLevel::kToolUseCountKey), 2);
    EXPECT_EQ(TopStackPanel(), "");
    // The choice stays for the board to read at the deal.
    EXPECT_TRUE(PanelLevel::isUseLevelTool[0]);
    EXPECT_TRUE(PanelLevel::isUseLevelTool[1]);

    game->Advance(0.35);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    game->Advance(1.2);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
}

TEST_F(PanelLevelTest, AChosenBoosterNoLongerOwnedIsShownUnchosenAtTheNextOpening) {
    // Set before Open, like a choice left from an earlier level. Slot 0 has nothing in stock and
    // loses its choice; slot 1 owns one and keeps it.
    PanelLevel::isUseLevelTool = {true, true, false};
    DataManager::ChangeToolCount(kForeseeACard, 1);
    PanelLevel& panel = Open();
    EXPECT_FALSE(PanelLevel::isUseLevelTool[0]);
    EXPECT_TRUE(PanelLevel::isUseLevelTool[1]);
    EXPECT_TRUE(panel.toolAdd[0]->activeSelf());
    EXPECT_TRUE(panel.mark[1]->activeSelf());
    EXPECT_FALSE(panel.count[1]->activeSelf());

    // Tapping a chosen booster unchooses it.
    panel.UseTool(1);
    EXPECT_FALSE(PanelLevel::isUseLevelTool[1]);
    EXPECT_TRUE(panel.count[1]->activeSelf());
    EXPECT_EQ(DataManager::GetToolCount(kForeseeACard), 1);
}

// The lives check must come before any booster is spent and must leave canPlay true, so that Play
// can be repeated on the same panel.
TEST_F(PanelLevelTest, WithoutALifePlayOpensTheLivesShopAndKeepsThePanelAndTheBoosters) {
    DataManager::ChangeToolCount(kRemoveBarrier, 1);
    PanelLevel::isUseLevelTool = {false, false, true};
    PanelLevel& panel = Open();
    LivesModel::Instance().SetCurrentLives(0);
    panel.Play();
    EXPECT_EQ(TopStackPanel(), "LivesShop");
    EXPECT_EQ(DataManager::GetToolCount(kRemoveBarrier), 1);
    EXPECT_TRUE(panel.canPlay);
    PanelManager::instance->ExitPanel();
    EXPECT_EQ(TopStackPanel(), "UIPlayGoal");

    // Unlimited lives start the level with no life left.
    LivesModel::Instance().AddUnlimitedLivesTime(900);
    panel.Play();
    EXPECT_EQ(DataManager::GetToolCount(kRemoveBarrier), 0);
    game->Advance(1.5);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
}

TEST_F(PanelLevelTest, PlayFetchesTheNextLevelsFileAhead) {
    const std::string path = "/game_data/119/maps/Level008.txt";
    game->server().Get(path, [](const httplib::Request&, httplib::Response& res) {
        res.set_content("not a level", "text/plain");
    });
    engine::Settings::Instance().Set("server.file_host", game->server().Url(""));
    PanelLevel::SetHttpClient(&game->http());
    PanelLevel& panel = Open();
    panel.Play();
    // The loop ends at the first request served and gives up after 2000 tries, so a missing fetch
    // fails the test instead of hanging it.
    for (int i = 0; i < 2000 && game->server().Served(path) == 0; ++i) {
        game->Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // real network I/O
    }
    EXPECT_EQ(game->server().Served(path), 1);
    // The total over all paths is 1 too: with level 7 current, Play asks for level 8 and nothing
    // else.
    EXPECT_EQ(game->server().Served(), 1);
}

// offered is a tool number, or -1 when there is nothing to offer.
struct UnlockCase {
    int level;
    std::vector<int> unlocked;
    int offered;
};

// "First" means the order of checking, not the lowest level. At 20 AllFaceUp and RemoveBarrier are
// both reached and locked, and AllFaceUp wins; at 23 ForeseeACard comes before RemoveBarrier.
TEST_F(PanelLevelTest, TheUnlockCheckOffersTheFirstReachedLockedBooster) {
    const std::vector<UnlockCase> cases = {
        {14, {}, -1},
        {15, {}, kRemoveBarrier},
        {16, {}, kRemoveBarrier},
        {20, {}, kAllFaceUp},
        {20, {kAllFaceUp}, kRemoveBarrier},
        {23, {kAllFaceUp}, kForeseeACard},
        {30, {kAllFaceUp, kForeseeACard, kRemoveBarrier}, -1},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.level);
        // Locks all three again, since unlocks from the row before would carry over.
        for (int tool : {kAllFaceUp, kForeseeACard, kRemoveBarrier}) DataManager::SetToolStatus(tool, true);
        for (int tool : c.unlocked) DataManager::SetToolStatus(tool, false);
        EXPECT_EQ(PanelLevel::ToolToUnlock(c.level), c.offered);
    }
}

// The saved language applies at the next call, and spacing varies with it: Japanese puts no space
// before the number.
TEST_F(PanelLevelTest, TheTitleFollowsTheLanguage) {
    store().SetString("Language", "German");
    EXPECT_EQ(PanelLevel::LevelTitle(42), "Level 42");
    store().SetString("Language", "Japanese");
    EXPECT_EQ(PanelLevel::LevelTitle(42), "レベル42");
    store().SetString("Language", "Russian");
    EXPECT_EQ(PanelLevel::LevelTitle(7), "Уровень 7");
}

// Play is pressed twice but counts once; counting before the lives check would already give 1
// after the first press.
TEST_F(PanelLevelTest, PlayCountsForAPlayQuestOnlyOnceTheLivesTestHasPassed) {
    DataManager::SetTaskType(TaskType::PlayCount);
    PanelLevel& panel = Open();
    LivesModel::Instance().SetCurrentLives(0);
    panel.Play();
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
    PanelManager::instance->ExitPanel();
    LivesModel::Instance().SetCurrentLives(3);
    panel.Play();
    EXPECT_EQ(DataManager::GetTaskCount(), 1);
}

}  // namespace
}  // namespace maptest
