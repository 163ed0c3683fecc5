#pragma once
// The whole game on the headless harness with the level screen settled and its covers put away, and the
// farm tab a tap away. A restart closes every object and the store and builds the game again on the same
// saved file, as a second start of the app would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "composition/GameScene.h"
#include "economy/AdManager.h"
#include "economy/CardGold.h"
#include "economy/LivesModel.h"
#include "economy/SystemNotify.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/store/Preferences.h"
#include "farm/Animal.h"
#include "farm/FarmView.h"
#include "farm/FeedController.h"
#include "farm/PanelAnimal.h"
#include "foundation/BoardTouch.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/StartGamePanel.h"
#include "foundation/UIManager.h"
#include "foundation/UITips.h"
#include "foundation/UI_MainSceneAni.h"
#include "map/MapBottomItems.h"
#include "map/Menu.h"
#include "tests/support/GameHarness.h"

namespace farmtest {

class FarmFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        game = std::make_unique<testsupport::GameHarness>();
        game->SetNow(2026, 3, 1, 12, 0, 0);
        Start();
    }

    void TearDown() override {
        game.reset();
        ResetStatics();
    }

    static void ResetStatics() {
        DataManager::ResetDataInitializeGuard();
        DataManager::isTest = false;
        BoardTouch::canTouch = true;
        StartGamePanel::tryGotoGameScene = nullptr;
        AdManager::ResetRun();
        Menu::nextAction = LevelNextAction::NoAction;
        FeedController::unlockAnimalLevelValue = FeedController::kUnlockAnimalLevels;
        PanelAnimal::animalType = 0;
        UITips::content.clear();
        LivesModel::ResetInstance();
    }

    // Builds the game and settles the level screen, the farm notice counted as seen.
    void Start() {
        engine::Preferences::Store().SetInt(Menu::kChickenHasOpenKey, announced ? 1 : 0);
        GameScene::Build(game->scene());
        game->Frames(1);
        for (const char* cover : {"/Level/LevelCanvas/StartGamePanel", "/Level/LevelCanvas/TalkAni"})
            if (engine::GameObject* o = game->scene().Find(cover, true)) o->SetActive(false);
        game->Advance(1.0);
    }

    // Everything closed and built again from the saved file; the farm is not open afterwards.
    void Restart() {
        std::vector<engine::Transform*> roots = game->scene().roots();
        for (engine::Transform* root : roots) game->scene().DestroyImmediate(root->gameObject());
        game->Frames(1);
        game->ReopenStore();
        ResetStatics();
        Start();
    }

    MapBottomItems* Tabs() const {
        return game->scene().Find("/Level/LevelCanvas/MapBottomItems", true)->GetComponent<MapBottomItems>();
    }
    void OpenFarm() {
        Tabs()->OnButtonFarmTaped();
        game->Frames(3);
    }
    void LeaveFarm() {
        Tabs()->OnButtonHomeTaped();
        game->Frames(3);
    }
    FeedController& farm() const { return *FeedController::instance; }
    bool FarmShown() const {
        engine::GameObject* screen = game->scene().Find("/Level/LevelCanvas/FarmView/FarmScene", true);
        return screen && screen->activeInHierarchy();
    }
    std::vector<Animal*> Figures(int type) const {
        std::vector<Animal*> list;
        for (const auto& ref : farm().animalList[static_cast<size_t>(type)])
            if (Animal* a = ref) list.push_back(a);
        return list;
    }

    static void SetOpenLevels(int count) { LevelDataManager::Instance().SetOpenLevelsCount(count); }
    static engine::KeyValueStore& store() { return engine::Preferences::Store(); }
    static std::string TopPanel() {
        PanelBase* top = PanelManager::instance ? PanelManager::instance->TopPanel() : nullptr;
        return top ? top->gameObject()->name() : "";
    }
    static int PanelsNamed(const std::string& name) {
        int n = 0;
        for (const auto& ref : PanelManager::instance->panelStack)
            if (PanelBase* p = ref; p && p->gameObject()->name() == name) ++n;
        return n;
    }
    int SoundsNamed(const std::string& part) const {
        const auto& calls = game->audio().calls();
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(),
            [&part](const engine::AudioCall& c) { return c.name.find(part) != std::string::npos; }));
    }
    bool ToastShown() const {
        UIBasePanel* tips = UIManager::Instance().GetPanel(UIPanelType::UITips);
        return tips && tips->gameObject()->activeInHierarchy();
    }
    // Minutes since the animal's feed stamp, as the figures read it.
    static int Minutes(int type, int index) { return DataManager::GetAnimalTime(type, index); }

    bool announced = true;
    std::unique_ptr<testsupport::GameHarness> game;
};

}  // namespace farmtest
