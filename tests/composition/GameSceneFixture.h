#pragma once
// The whole scene as the game sets it up, in the headless harness: a virtual clock stepped by the test,
// a fresh saved state, a recording audio sink and Android side. Statics the scene's classes keep between
// runs are put back before each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/AdManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/BoardTouch.h"
#include "foundation/DataManager.h"
#include "composition/GameScene.h"
#include "foundation/SceneMngr.h"
#include "foundation/StartGamePanel.h"
#include "foundation/UI_MainSceneAni.h"
#include "tests/support/GameHarness.h"

namespace foundationtest {

class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DataManager::ResetDataInitializeGuard();
        BoardTouch::canTouch = true;
        StartGamePanel::tryGotoGameScene = nullptr;
        AdManager::ResetRun();
        game = std::make_unique<testsupport::GameHarness>();
    }

    void TearDown() override {
        game.reset();
        StartGamePanel::tryGotoGameScene = nullptr;
        AdManager::ResetRun();
        DataManager::ResetDataInitializeGuard();
    }

    // Builds the scene and runs its first frame (where the components first run).
    void Boot() {
        GameScene::Build(game->scene());
        game->Frames(1);
    }

    engine::GameObject* Find(const std::string& path) const { return game->scene().Find(path, true); }
    engine::GameObject* LevelRoot() const { return Find("/Level"); }
    engine::GameObject* GameRoot() const { return Find("/Game"); }
    engine::GameObject* FadeObject() const { return Find("/FadeCanvas/ImageSceneChange"); }
    float FadeAlpha() const { return FadeObject()->GetComponent<engine::Image>()->color().a; }

    std::unique_ptr<testsupport::GameHarness> game;
};

}  // namespace foundationtest
