#pragma once
// The kitchen on the headless harness: the stack framework and the second framework's root with the
// kitchen's layouts, the kitchen view under its own canvas, a stand-in coin shop, and helpers to set the
// coins, the stock, the open levels and the lives as a saved game would hold them.
#include <gtest/gtest.h>

#include <string>

#include "economy/LivesModel.h"
#include "engine/ui/RectTransform.h"
#include "farm/CookScene.h"
#include "farm/PanelBag.h"
#include "farm/PanelCookMenu.h"
#include "farm/PanelCooking.h"
#include "farm/PanelFoodUnlock.h"
#include "farm/PanelMaterialShop.h"
#include "farm/layouts/FlowerLayouts.h"
#include "farm/layouts/KitchenLayouts.h"
#include "foundation/DataManager.h"
#include "foundation/TickStamp.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "foundation/UITips.h"
#include "tests/map/PanelStubs.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace farmtest {

class KitchenFixture : public rewardstest::RewardPanelFixture {
protected:
    KitchenFixture() {
        KitchenLayouts::Register();
        FlowerLayouts::Register();
        maptest::StubsOn() = true;
        maptest::StubStackPanel(PanelType::GoldShop);
        ResetKitchenStatics();
        GameObjectsForKitchen();
        harness.Frames(1);
    }
    ~KitchenFixture() override {
        maptest::StubsOn() = false;
        ResetKitchenStatics();
    }

    static void ResetKitchenStatics() {
        PanelCooking::foodIndex = 0;
        PanelCooking::completedOrder = false;
        PanelCooking::actionCookingFinish.RemoveAll();
        PanelFoodUnlock::foodIndex = 0;
        PanelMaterialShop::materialIndex = 0;
        CookScene::bonusIndex = 1;
        UISuccessful::title.clear();
        UISuccessful::content.clear();
        UITips::content.clear();
    }

    void GameObjectsForKitchen() {
        engine::GameObject* view = LayoutKit::Node(scene(), canvas, "Kitchen", {720, 290});
        kitchen = KitchenLayouts::BuildKitchen(scene(), view);
    }

    void SetCoins(int coins) { store().SetInt("Gold", coins); }
    int Coins() { return store().GetInt("Gold"); }
    void SetStock(CookMaterial m, int units) {
        store().SetInt("Material" + std::to_string(static_cast<int>(m)), units);
    }
    int Stock(CookMaterial m) { return DataManager::GetMaterialCount(static_cast<int>(m)); }
    // Lives of a maximum of five, saved and read anew as at a start of the app.
    void SetLives(int lives) {
        store().SetInt(LivesModel::kCurrentLivesKey, lives);
        TickStamp::Write(store(), LivesModel::kLastUsedTimeKey, testsupport::GameHarness::clock().NowTicks());
        LivesModel::ResetInstance();
    }
    int Lives() { return LivesModel::Instance().CurrentLives(); }
    // The lives the save holds after the app is closed and started again.
    int LivesAfterRestart() {
        harness.ReopenStore();
        LivesModel::ResetInstance();
        return LivesModel::Instance().CurrentLives();
    }

    template <class P>
    P* Open(PanelType type) {
        panels->EnterPanel(type);
        return Panel<P>(type);
    }
    std::string TopName() const { return Top() ? Top()->gameObject()->name() : ""; }
    static UIBasePanel* Popup() { return UIManager::Instance().TopPanel(); }

    CookScene* kitchen = nullptr;
};

}  // namespace farmtest
