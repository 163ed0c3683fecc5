// The kitchen and the garden in the whole scene, as a player reaches them: French Fries cooked from the
// farm tab raise the lives, an order's cook button switches to the farm tab, and the level screen's flower
// icon opens the garden.
#include <gtest/gtest.h>

#include <string>

#include "economy/LivesModel.h"
#include "farm/CookScene.h"
#include "farm/PanelCooking.h"
#include "farm/PanelFlower.h"
#include "farm/PanelOrder.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "map/MapBottomItems.h"
#include "tests/map/LevelScreenFixture.h"
#include "tests/map/QuietLevelScreen.h"

namespace {

constexpr const char* kFarmTab = "/Level/LevelCanvas/MapBottomItems/Tabs/TabFarm";
constexpr const char* kKitchen = "/Level/LevelCanvas/FarmView/FarmScene/Kitchen/CookScene";

class KitchenSceneTest : public maptest::LevelScreenFixture {
protected:
    void SetUp() override {
        maptest::LevelScreenFixture::SetUp();
        maptest::MarkLevelScreenPopupsShown();
        PanelCooking::actionCookingFinish.RemoveAll();
        // The title overlay and the first run's dialogue cover the screen until the player leaves them.
        for (const char* path : {"/Level/LevelCanvas/StartGamePanel", "/Level/LevelCanvas/TalkAni"})
            if (engine::GameObject* cover = game->scene().Find(path, true)) cover->SetActive(false);
    }
    engine::GameObject* Find(const std::string& path) { return game->scene().Find(path, true); }
    // More open levels, then back on the level screen, as after a won level.
    void OpenLevels(int count) {
        SetOpenLevels(count);
        Arrive();
        game->Advance(1.0);
        for (const char* path : {"/Level/LevelCanvas/StartGamePanel", "/Level/LevelCanvas/TalkAni"})
            if (engine::GameObject* cover = game->scene().Find(path, true)) cover->SetActive(false);
        game->Advance(0.1);
    }
};

TEST_F(KitchenSceneTest, FrenchFriesCookedFromTheFarmTabRaiseTheLives) {
    OpenLevels(2);
    LivesModel::Instance().SetCurrentLives(2);
    DataManager::ChangeGoldCount(100 - DataManager::GetGoldCount());
    EXPECT_FALSE(Find(kKitchen)->activeInHierarchy());
    ASSERT_TRUE(game->PressButton(kFarmTab));
    ASSERT_TRUE(Find(kKitchen)->activeInHierarchy());

    ASSERT_TRUE(game->PressButton(std::string(kKitchen) + "/MenuButton"));
    EXPECT_EQ(TopStackPanel(), "CookMenu");
    ASSERT_TRUE(game->PressButton("/PopupCanvas/PanelManager/CookMenu/Panel/FrenchFries"));
    EXPECT_EQ(TopStackPanel(), "Cooking");
    for (int slot = 0; slot < 2; ++slot)
        ASSERT_TRUE(game->PressButton("/PopupCanvas/PanelManager/Cooking/Panel/Slot" + std::to_string(slot) +
                                      "/BuyButton"));
    EXPECT_EQ(DataManager::GetGoldCount(), 50);
    ASSERT_TRUE(game->PressButton("/PopupCanvas/PanelManager/Cooking/Panel/CookButton"));
    EXPECT_EQ(TopStackPanel(), "");
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 3);
    // The kitchen's counter rises when the heart lands, the life itself is saved already.
    engine::Text* counter = Find(std::string(kKitchen) + "/Lives/Count")->GetComponent<engine::Text>();
    EXPECT_EQ(counter->text(), "2");
    EXPECT_TRUE(DataManager::GetOrderStatus(1));
    game->Advance(10);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 3);
    EXPECT_EQ(counter->text(), "3");
    // Taps are back once the grant popup has closed.
    EXPECT_TRUE(BoardTouch::CanTouch());
    EXPECT_EQ(Find("/Level/LevelCanvas/Menu/TopBar/Lives/Icon/Count")->GetComponent<engine::Text>()->text(),
              "3");
}

TEST_F(KitchenSceneTest, AnOrdersCookButtonSwitchesToTheFarmTab) {
    OpenLevels(11);
    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/Menu/OrderIcon/Content"));
    EXPECT_EQ(TopStackPanel(), "CookingOrder");
    auto* list = Find("/PopupCanvas/PanelManager/CookingOrder")->GetComponent<PanelOrder>();
    ASSERT_EQ(list->slot.size(), 3u);
    // Roast Chicken is still locked at 11 open levels; its order leads to its cooking panel all the same.
    list->slot[2]->GoToCooking();
    // The farm screen shows once the views have switched.
    game->Advance(0.6);
    auto* tabs = Find("/Level/LevelCanvas/MapBottomItems")->GetComponent<MapBottomItems>();
    EXPECT_EQ(tabs->CurrentFocus(), MapBottomItems::kFarm);
    EXPECT_TRUE(Find(kKitchen)->activeInHierarchy());
    EXPECT_EQ(TopStackPanel(), "Cooking");
    EXPECT_EQ(PanelCooking::foodIndex, 2);
}

TEST_F(KitchenSceneTest, TheFlowerIconOpensTheGarden) {
    OpenLevels(7);
    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/Menu/IconFlower/Button"));
    EXPECT_EQ(TopStackPanel(), "UIFlowers");
    auto* garden = Find("/PopupCanvas/PanelManager/UIFlowers")->GetComponent<PanelFlower>();
    ASSERT_EQ(garden->uIFlowerSlots.size(), 4u);
    EXPECT_EQ(garden->uIFlowerSlots[0]->flowerAni.size(), 1u);
}

}  // namespace
