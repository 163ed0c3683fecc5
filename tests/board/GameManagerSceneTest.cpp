// The board controller in the game's scene: the switch to the board starts the level at the fade's
// midpoint and builds it 0.2 s later; the switch back resets the board and returns its cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "board/EncryptData.h"
#include "board/GameManager.h"
#include "board/LevelLoader.h"
#include "composition/GameScene.h"
#include "foundation/LevelDataManager.h"
#include "foundation/SceneMngr.h"
#include "tests/board/BoardFixture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScratchFolder.h"

namespace boardtest {
namespace {

class GameManagerSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBoardStatics();
        DataManager::ResetDataInitializeGuard();
        game = std::make_unique<testsupport::GameHarness>();
        previousResources = LevelLoader::ResourceFolder();
        LevelLoader::SetResourceFolder(resources.Path());
        std::filesystem::create_directories(resources.Path() / "Map");
        LevelData level = MakeLevel(2, 1, 3, {2, 1, 0, 0, 0, 1}, 4, 1);
        const auto stored = EncryptData::EncryptString(level.ToXml(), LevelLoader::LevelKey());
        ASSERT_TRUE(stored);
        std::ofstream(LevelLoader::BuiltInPath(3)) << *stored;

        GameScene::Build(game->scene());
        engine::GameObject* boardObject = game->scene().Find("/Game/Board", true);
        ASSERT_NE(boardObject, nullptr);
        // TODO(GameScene): the scene puts the controller on its board object itself.
        if (!boardObject->GetComponent<GameManager>()) {
            boardObject->AddComponent<GameManager>();
            // As the scene does: the board side wakes at launch and is put away until the first switch.
            engine::GameObject* side = game->scene().Find("/Game", true);
            side->SetActive(true);
            side->SetActive(false);
        }
        game->Frames(1);
        // The level screen offers the highest open level on each return.
        LevelDataManager::Instance().SetOpenLevelsCount(3);
        LevelDataManager::Instance().SetCurrentLevel(3);
    }
    void TearDown() override {
        game.reset();
        LevelLoader::SetResourceFolder(previousResources);
        ResetBoardStatics();
        DataManager::ResetDataInitializeGuard();
    }

    std::unique_ptr<testsupport::GameHarness> game;
    enginetest::ScratchFolder resources;
    std::filesystem::path previousResources;
};

TEST_F(GameManagerSceneTest, TheSwitchToTheBoardStartsTheLevelAtItsMidpoint) {
    GameManager::actionTime = 7;
    SceneMngr::Instance()->GotoSceneGame();
    EXPECT_EQ(GameManager::actionTime, 0);
    game->Advance(0.45);
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(3), 0);

    game->Advance(0.1);  // the midpoint: the board side shows and the level starts
    GameManager* board = GameManager::instance.Get();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->tableCardList.empty());
    game->Advance(0.2);
    EXPECT_EQ(board->tableCardList.size(), 3u);
    EXPECT_EQ(board->handCardList.size(), 4u);
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(3), 1);
    EXPECT_EQ(game->store().GetInt("EnterLevel3Count", 0), 1);

    int banners = 0;
    GameManager::onShowStartTip.Add([&](int) { ++banners; });
    game->Advance(2);
    EXPECT_EQ(banners, 1);

    SceneMngr::Instance()->GotoSceneLevel();  // the board resets at once, before the fade
    EXPECT_TRUE(board->tableCardList.empty());
    EXPECT_EQ(board->cardPool.Count(), 3u + 4u + 1u);
    game->Advance(1.1);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);

    SceneMngr::Instance()->GotoSceneGame();  // the same card objects deal the next start
    game->Advance(0.8);
    EXPECT_EQ(board->tableCardList.size(), 3u);
    EXPECT_EQ(board->cardPool.Count(), 0u);
}

}  // namespace
}  // namespace boardtest
