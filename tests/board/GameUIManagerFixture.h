#pragma once
// The in-level display in the whole game scene, headless: the scene as the game builds it, small level
// files written by the test, and helpers to start a level and read the display's widgets. The rules of
// play are driven through the board's fields and the hub's operations, as the rules themselves do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "board/DoubleSeed.h"
#include "board/EncryptData.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/LevelData.h"
#include "board/LevelLoader.h"
#include "board/UI_SeedCount.h"
#include "economy/CardGold.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/DataManager.h"
#include "composition/GameScene.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelBase.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/layouts/LayoutKit.h"
#include "tests/board/BoardFixture.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScratchFolder.h"

namespace boardtest {

// Stack panels the display opens whose own layouts belong to later features: a plain panel of that kind.
inline void RegisterStandInPanels() {
    for (const char* kind : {"GoldShop", "SaveArea"}) {
        if (engine::Scene::HasLayout(kind)) continue;
        engine::Scene::RegisterLayout(kind, [kind](engine::Scene& s, engine::GameObject* parent) {
            engine::GameObject* root = LayoutKit::FullScreen(s, parent, kind);
            LayoutKit::AddMask(root);
            root->AddComponent<PanelBase>();
            LayoutKit::AddAnimator(LayoutKit::Node(s, root, "Panel", {400, 400}),
                                   LayoutKit::kStackPanelController);
            return root;
        });
    }
}

// The stack panel in front is of this kind.
inline bool PanelInFront(const char* kind) {
    const PanelBase* top = PanelManager::instance ? PanelManager::instance->TopPanel() : nullptr;
    return top && top->gameObject()->name() == kind;
}

inline void ResetDisplayStatics() {
    UI_SeedCount::videoDouble = false;
    UI_SeedCount::OnVideoDouble.RemoveAll();
    DoubleSeed::isVideoReady = nullptr;
    CardGold::collectCardCount = 0;
    DataManager::giftData.reset();
}

class GameUIManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBoardStatics();
        ResetDisplayStatics();
        DataManager::ResetDataInitializeGuard();
        game = std::make_unique<testsupport::GameHarness>();
        previousResources = LevelLoader::ResourceFolder();
        LevelLoader::SetResourceFolder(resources.Path());
        std::filesystem::create_directories(resources.Path() / "Map");
        GameScene::Build(game->scene());
        RegisterStandInPanels();
        game->Frames(1);
        // Every booster unlocked, so no unlock offer holds the board at the start of a later level.
        for (int tool = 0; tool < 7; ++tool) DataManager::SetToolStatus(tool, false);
    }

    void TearDown() override {
        game.reset();
        LevelLoader::SetResourceFolder(previousResources);
        ResetBoardStatics();
        ResetDisplayStatics();
        DataManager::ResetDataInitializeGuard();
    }

    engine::Scene& scene() { return game->scene(); }
    GameUIManager* hub() { return GameUIManager::Instance(); }
    GameManager* board() { return GameManager::instance.Get(); }
    engine::GameObject* Find(const std::string& path) { return scene().Find(path, true); }
    // A display object by its path under the board side's canvas.
    engine::GameObject* Ui(const std::string& path) { return Find("/Game/GameCanvas/" + path); }
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = Ui(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }

    void WriteLevel(int number, const LevelData& level) {
        const auto stored = EncryptData::EncryptString(level.ToXml(), LevelLoader::LevelKey());
        ASSERT_TRUE(stored);
        std::ofstream(LevelLoader::BuiltInPath(number)) << *stored << "\n";
    }

    // Switches to the board on `number` with `open` levels open and returns once the board is built
    // (the fade's midpoint plus the build's 0.2 s); the deal and the goal banner are still to come.
    void StartLevel(int number, const LevelData& level, int open = 30) {
        WriteLevel(number, level);
        game->store().SetInt("open_level_count", open);
        LevelDataManager::Instance().SetCurrentLevel(number);
        SceneMngr::Instance()->GotoSceneGame();
        game->Advance(0.5 + 0.2 + 0.05);
        ASSERT_NE(board(), nullptr);
        ASSERT_FALSE(board()->tableCardList.empty());
    }

    // How often the named sound has been played.
    int Played(const std::string& sound) {
        int n = 0;
        for (const engine::AudioCall& call : game->audio().calls())
            if (call.name.ends_with("/" + sound) || call.name == sound) ++n;
        return n;
    }

    std::unique_ptr<testsupport::GameHarness> game;
    enginetest::ScratchFolder resources;
    std::filesystem::path previousResources;
};

}  // namespace boardtest
