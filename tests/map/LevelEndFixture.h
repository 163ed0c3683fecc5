#pragma once
// The whole game scene in the headless harness with a tiny level file of its own, switched to the
// board and built, so a test can end the level and look at the screens that follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "board/EncryptData.h"
#include "board/GameManager.h"
#include "board/LevelLoader.h"
#include "economy/AdManager.h"
#include "economy/CardGold.h"
#include "economy/LivesModel.h"
#include "engine/android/RecordingAndroidSide.h"
#include "engine/config/Settings.h"
#include "foundation/BoardTouch.h"
#include "foundation/DataManager.h"
#include "composition/GameScene.h"
#include "foundation/LevelDataManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/StartGamePanel.h"
#include "foundation/TimeManager.h"
#include "foundation/UIManager.h"
#include "foundation/UI_MainSceneAni.h"
#include "map/Menu.h"
#include "map/PanelContinue.h"
#include "tests/board/BoardFixture.h"
#include "tests/board/TinyLevel.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScratchFolder.h"

namespace maptest {

class LevelEndFixture : public ::testing::Test {
protected:
    void SetUp() override {
        boardtest::ResetBoardStatics();
        DataManager::ResetDataInitializeGuard();
        BoardTouch::canTouch = true;
        StartGamePanel::tryGotoGameScene = nullptr;
        AdManager::ResetRun();
        Menu::nextAction = LevelNextAction::NoAction;
        DataManager::isEndGame = false;
        PanelContinue::count = 0;
        PanelContinue::levelVideoAddCardsTimes = 0;
        CardGold::collectCardCount = 0;
        LivesModel::ResetInstance();
        // No configuration server: the game clock counts the server time as arrived at once.
        engine::Settings::Instance().Reset();
        TimeManager::hasStart = false;
        game = std::make_unique<testsupport::GameHarness>();
        previousResources = LevelLoader::ResourceFolder();
        LevelLoader::SetResourceFolder(resources.Path());
        std::filesystem::create_directories(resources.Path() / "Map");
    }

    void TearDown() override {
        UIManager::Instance().CleanUp();
        game.reset();
        LevelLoader::SetResourceFolder(previousResources);
        boardtest::ResetBoardStatics();
        DataManager::ResetDataInitializeGuard();
        LivesModel::ResetInstance();
        TimeManager::hasStart = false;
        StartGamePanel::tryGotoGameScene = nullptr;
        AdManager::ResetRun();
        Menu::nextAction = LevelNextAction::NoAction;
    }

    void WriteLevel(int number, const boardtest::TinyLevel& level = {}) {
        const auto stored = EncryptData::EncryptString(level.Xml(), LevelLoader::LevelKey());
        ASSERT_TRUE(stored);
        std::ofstream(LevelLoader::BuiltInPath(number)) << *stored << "\n";
    }

    // Boots the scene with `open` levels open and switches to the board on `level`, built and dealt.
    void StartLevel(int level, int open, const boardtest::TinyLevel& file = {}) {
        WriteLevel(level, file);
        game->store().SetInt("open_level_count", open);
        GameScene::Build(game->scene());
        game->Frames(1);
        LevelDataManager::Instance().SetCurrentLevel(level);
        SceneMngr::Instance()->GotoSceneGame();
        // The switch, the build, the deal and the goal banner: the level is playable by then.
        game->Advance(6);
        board = GameManager::instance.Get();
        ASSERT_NE(board, nullptr);
        ASSERT_FALSE(board->tableCardList.empty());
    }

    int Commands(int code) const {
        const auto calls = game->android().CallsTo("saveParam");
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [code](const engine::AndroidCall& c) {
                return c.args.size() == 1 && c.args[0] == engine::AndroidArg(code);
            }));
    }

    engine::GameObject* Panel(const std::string& name) const {
        return game->scene().Find("/PopupCanvas/UIPanelViews/" + name, true);
    }
    bool IsShown(const std::string& path) const {
        engine::GameObject* object = game->scene().Find(path, true);
        return object && object->activeInHierarchy();
    }

    std::unique_ptr<testsupport::GameHarness> game;
    enginetest::ScratchFolder resources;
    std::filesystem::path previousResources;
    GameManager* board = nullptr;
};

}  // namespace maptest
