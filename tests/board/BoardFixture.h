#pragma once
// A board controller on its own object in the headless harness, with the audio manager it plays through,
// and level files the test writes itself (enciphered with the game's key) into a scratch resource folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "board/EncryptData.h"
#include "board/GameManager.h"
#include "board/LevelData.h"
#include "board/LevelLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/SceneMngr.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScratchFolder.h"

namespace boardtest {

inline void ResetBoardStatics() {
    GameManager::map.Clear();
    GameManager::tableCardIsPressedList.Clear();
    GameManager::cardValueAdd = 0;
    GameManager::kelpMax = 0;
    GameManager::actionTime = 0;
    GameManager::onShowStartTip.RemoveAll();
    GameManager::onLevelLoadFailed.RemoveAll();
    DataManager::mapData.clear();
    LevelLoader::ResetDownloads();
    SceneMngr::currentScene = CurrentScene::Level;
}

// A level of one grid given layer by layer, with the other elements at their plainest.
inline LevelData MakeLevel(int layers, int rows, int columns, std::vector<int> cells, int handCards = 0,
                           int bossCards = 0) {
    LevelData level;
    level.handCardCount = handCards;
    level.bossCardCount = bossCards;
    level.targetScore = 1000;
    level.mapSize = {layers, rows, columns};
    level.map = std::move(cells);
    return level;
}

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBoardStatics();
        game = std::make_unique<testsupport::GameHarness>();
        previousResources = LevelLoader::ResourceFolder();
        LevelLoader::SetResourceFolder(resources.Path());
        std::filesystem::create_directories(resources.Path() / "Map");

        engine::GameObject* audio = scene().CreateObject("AudioManager");
        audio->AddComponent<AudioManager>();
        scene().CreateObject("SoundSource", audio)->AddComponent<engine::AudioSource>();
        scene().CreateObject("MusicSource", audio)->AddComponent<engine::AudioSource>();

        boardObject = scene().CreateObject("Board");
        board = boardObject->AddComponent<GameManager>();
        game->Frames(1);
    }

    void TearDown() override {
        game.reset();
        LevelLoader::SetResourceFolder(previousResources);
        ResetBoardStatics();
    }

    engine::Scene& scene() { return game->scene(); }
    engine::Loop& loop() { return game->loop(); }

    void WriteLevel(int number, const LevelData& level) {
        const auto stored = EncryptData::EncryptString(level.ToXml(), LevelLoader::LevelKey());
        ASSERT_TRUE(stored);
        std::ofstream(LevelLoader::BuiltInPath(number)) << *stored << "\n";
    }

    // Makes `level` the current one with `open` levels open and starts it; returns after the build
    // (0.2 s later), with the loop's time at the start in `startTime` when asked.
    void StartLevel(int level, int open = 5, double* startTime = nullptr) {
        game->store().SetInt("open_level_count", open);
        LevelDataManager::Instance().SetCurrentLevel(level);
        if (startTime) *startTime = loop().time();
        board->Initialize();
        game->Advance(0.2);
    }

    int Attempts(int level) {
        return game->store().GetInt("EnterLevel" + std::to_string(level) + "Count", 0);
    }

    std::unique_ptr<testsupport::GameHarness> game;
    enginetest::ScratchFolder resources;
    std::filesystem::path previousResources;
    engine::GameObject* boardObject = nullptr;
    GameManager* board = nullptr;
};

}  // namespace boardtest
