#pragma once
// The whole scene on the headless harness, booted and settled on the level screen, with the statics of
// the level road put back before each test and stand-ins for the panels other work has not built yet,
// so a test can see which of them was entered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/AdManager.h"
#include "economy/LivesModel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiEvents.h"
#include "foundation/BoardTouch.h"
#include "foundation/DataManager.h"
#include "composition/GameScene.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelBase.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/SceneMngr.h"
#include "foundation/StartGamePanel.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UI_MainSceneAni.h"
#include "foundation/layouts/LayoutKit.h"
#include "map/Menu.h"
#include "map/PanelLevel.h"
#include "rewards/PanelSpin.h"
#include "tests/map/PanelStubs.h"
#include "tests/support/GameHarness.h"

namespace maptest {

class LevelScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        StubsOn() = true;
        game = std::make_unique<testsupport::GameHarness>();
        LivesModel::ResetInstance();
        GameScene::Build(game->scene());
        StubStackPanel(PanelType::LivesShop);
        StubStackPanel(PanelType::GoldShop);
        StubStackPanel(PanelType::UISpin);
        StubStackPanel(PanelType::ToolUnLock);
        StubPopup(UIPanelType::UIPiggyBank);
        StubPopup(UIPanelType::UIDailyLogin);
        // The first arrival's flight (no stars) and pass are over after 0.8 s.
        game->Advance(1.0);
    }

    void TearDown() override {
        StubsOn() = false;
        game.reset();
        LivesModel::ResetInstance();
        ResetStatics();
    }

    static void ResetStatics() {
        DataManager::ResetDataInitializeGuard();
        DataManager::mapData.clear();
        BoardTouch::canTouch = true;
        StartGamePanel::tryGotoGameScene = nullptr;
        AdManager::ResetRun();
        Menu::nextAction = LevelNextAction::NoAction;
        PanelLevel::isUseLevelTool = {};
        PanelLevel::SetHttpClient(nullptr);
        PanelSpin::index = 0;
    }

    static void SetOpenLevels(int count) { LevelDataManager::Instance().SetOpenLevelsCount(count); }
    static Menu& menu() { return *Menu::Instance(); }

    // The name of the stack panel in front, or "".
    static std::string TopStackPanel() {
        PanelBase* top = PanelManager::instance ? PanelManager::instance->TopPanel() : nullptr;
        return top ? top->gameObject()->name() : "";
    }
    // Leaves the level screen and comes back to it, as a return from the board does.
    void Arrive() {
        engine::GameObject* level = game->scene().Find("/Level", true);
        level->SetActive(false);
        level->SetActive(true);
    }
    bool TouchOn() const { return engine::UiEvents::Current() && engine::UiEvents::Current()->enabled(); }
    engine::KeyValueStore& store() { return game->store(); }

    std::unique_ptr<testsupport::GameHarness> game;
};

}  // namespace maptest
