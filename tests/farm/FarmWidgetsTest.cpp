// The farm's widgets off the farm screen: the farm entry of the tab bar, the food buttons' hand, the
// map's farm icon and the animal panel.
#include <gtest/gtest.h>

#include "farm/FarmItem.h"
#include "farm/FarmTip.h"
#include "farm/FeedButton.h"
#include "farm/FeedIcon.h"
#include "farm/PanelAnimal.h"
#include "farm/layouts/FarmLayouts.h"
#include "foundation/layouts/LayoutKit.h"
#include "tests/farm/FarmFixture.h"

namespace {

using farmtest::FarmFixture;

class FarmWidgetsTest : public FarmFixture {
protected:
    // Looks the entry up afresh on each call, because Restart destroys the object an earlier
    // pointer referred to.
    FarmItem* Entry() {
        return game->scene()
            .Find("/Level/LevelCanvas/MapBottomItems/Tabs/TabFarm", true)
            ->GetComponent<FarmItem>();
    }
    // Reads the object's own switch, not its parents', so a widget under a hidden screen can still
    // count as shown. A null component counts as not shown.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

TEST_F(FarmWidgetsTest, TheFarmEntryShowsItsHintHandAndCountdown) {
    // Before the farm announcement: no hint and no hand, but the countdown of a producing animal.
    announced = false;
    // The announced flag is written to the store only while the game starts, so the changed value
    // needs a restart to take effect.
    Restart();
    OpenFarm();
    // The free chicken starts out ready, so its product is collected before feeding sets it
    // producing.
    farm().Collect();
    farm().DoFeed(0);
    LeaveFarm();
    FarmItem* entry = Entry();
    ASSERT_NE(entry, nullptr);
    game->MoveClock(60);
    game->Advance(1.1);
    EXPECT_FALSE(Shown(entry->sgTip));
    EXPECT_FALSE(Shown(entry->sgGuide));
    EXPECT_TRUE(Shown(entry->textCountDown));
    // Production takes 1440 minutes; one minute after feeding 1439 remain, which is 23 hours and
    // 59 minutes. The trailing space is part of the expected text.
    EXPECT_EQ(entry->textCountDown->text(), "23h 59m ");

    // Announced: the hand until the first tap on the entry, the hint once an animal is ready.
    store().SetInt(FarmItem::kChickenHasOpenKey, 1);
    // The key was written straight to the store, and the entry picks it up while running, without
    // a restart.
    game->Advance(1.0);
    EXPECT_TRUE(Shown(entry->sgGuide));
    EXPECT_FALSE(Shown(entry->sgTip));
    // A full day completes the production, so the ready hint takes the place of the countdown.
    game->MoveClock(1440 * 60.0);
    game->Advance(1.0);
    EXPECT_TRUE(Shown(entry->sgTip));
    EXPECT_FALSE(Shown(entry->textCountDown));
    // The farm tab works from two open levels.
    SetOpenLevels(2);
    // The tabs are refreshed after the level count changes and before the press that depends on
    // it.
    Tabs()->RefreshContent();
    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/MapBottomItems/Tabs/TabFarm"));
    EXPECT_EQ(store().GetInt(FarmItem::kFarmGuideKey), 1);
    EXPECT_FALSE(Shown(entry->sgGuide));
    Restart();
    OpenFarm();
    game->Advance(1.0);
    EXPECT_FALSE(Shown(Entry()->sgGuide));
}

TEST_F(FarmWidgetsTest, TheEntryPointsTheWayBeforeTheFarmWasEverOpened) {
    // Announced, never opened: the hand and the ready hint of the free chicken show on the level screen.
    FarmItem* entry = Entry();
    game->Advance(1.0);
    EXPECT_TRUE(Shown(entry->sgGuide));
    EXPECT_TRUE(Shown(entry->sgTip));
    EXPECT_FALSE(Shown(entry->textCountDown));
}

TEST_F(FarmWidgetsTest, TheEntryDoesNothingWithoutAFarm) {
    engine::GameObject* holder = game->scene().CreateObject("Holder");
    engine::GameObject* canvas = LayoutKit::CanvasRoot(game->scene(), holder, "Canvas", "Default", 0);
    engine::GameObject* tab = LayoutKit::Node(game->scene(), canvas, "Tab", {128, 120});
    // Works on a copy of the root list, since destroying roots changes the scene's own. The holder
    // is spared because the new entry is built beneath it.
    std::vector<engine::Transform*> roots = game->scene().roots();
    for (engine::Transform* root : roots)
        if (root->gameObject() != holder) game->scene().DestroyImmediate(root->gameObject());
    // Confirms that the farm controller went with the old scene, so the entry really runs without
    // one.
    ASSERT_EQ(FeedController::instance.Get(), nullptr);
    FarmItem* entry = FarmLayouts::BuildFarmItem(game->scene(), tab);
    game->Advance(2.0);
    EXPECT_FALSE(Shown(entry->sgTip));
    EXPECT_FALSE(Shown(entry->sgGuide));
    EXPECT_FALSE(Shown(entry->textCountDown));
}

TEST_F(FarmWidgetsTest, AFoodEntryPointsAtItsFoodUntilItWasFirstGiven) {
    OpenFarm();
    farm().FoodButton();
    auto* chickenFood = farm().menuSlot[1]->FindChild("Entry0")->GetComponent<FeedButton>();
    EXPECT_FALSE(Shown(chickenFood->sgGuide));  // the chicken is ready, not hungry
    farm().Collect();
    // Going to the animal menu and back shows the food entry again, now with a hungry chicken,
    // before its hand is read.
    farm().AnimalButton();
    farm().FoodButton();
    EXPECT_TRUE(Shown(chickenFood->sgGuide));
    farm().BuyFood(0);
    game->MoveClock(1440 * 60.0);
    farm().Collect();
    farm().AnimalButton();
    farm().FoodButton();
    // The chicken is hungry once more, as it was when the hand showed; the difference is that its
    // food has been given before.
    EXPECT_FALSE(Shown(chickenFood->sgGuide));
}

TEST_F(FarmWidgetsTest, TheMapFarmIconWorksFromNineOpenLevelsAndPulsesOnRequest) {
    engine::GameObject* holder = game->scene().CreateObject("MapStandIn");
    engine::GameObject* canvas = LayoutKit::CanvasRoot(game->scene(), holder, "Canvas", "Default", 0);
    int toFarm = 0;
    SetOpenLevels(8);
    // The callback only counts calls, so the test can tell that a click asks for the farm exactly
    // once.
    FeedIcon* icon = FarmLayouts::BuildFeedIcon(game->scene(), canvas, {0, 0}, [&toFarm] { ++toFarm; });
    EXPECT_FALSE(icon->button->interactable());
    EXPECT_FALSE(icon->slot->activeSelf());
    // The level count is changed while the icon is inactive, and switching it on again makes it
    // take up the new count: locked at 8, usable at 9.
    icon->gameObject()->SetActive(false);
    SetOpenLevels(9);
    icon->gameObject()->SetActive(true);
    EXPECT_TRUE(icon->button->interactable());
    EXPECT_TRUE(icon->slot->activeSelf());

    icon->ShowAni();
    EXPECT_TRUE(icon->icon->activeSelf());
    EXPECT_TRUE(icon->mask->activeSelf());
    game->Advance(0.5);
    // Half a second into the pulse the icon has reached its full pulse scale, within 0.01.
    EXPECT_NEAR(icon->icon->transform().localScale().x, FeedIcon::kPulseScale, 0.01f);
    icon->button->Click();
    EXPECT_EQ(toFarm, 1);
    // The click also ends the pulse, hiding both the moving icon and the mask.
    EXPECT_FALSE(icon->icon->activeSelf());
    EXPECT_FALSE(icon->mask->activeSelf());

    // Its hint follows the farm: the free chicken is ready, then fed.
    auto* tip = icon->GetComponent<FarmTip>();
    game->Frames(1);
    EXPECT_TRUE(tip->objTips->activeSelf());
    farm().Collect();
    farm().DoFeed(0);
    game->Frames(1);
    EXPECT_FALSE(tip->objTips->activeSelf());
}

TEST_F(FarmWidgetsTest, TheAnimalPanelShowsItsTypeAndBuysAndSells) {
    OpenFarm();
    // The panel takes its animal type from this static, so it is set before the panel is entered.
    PanelAnimal::animalType = 6;
    PanelManager::instance->EnterPanel(PanelType::Animal);
    auto* panel = dynamic_cast<PanelAnimal*>(PanelManager::instance->TopPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->producingText->text(), "19/24H");
    EXPECT_EQ(panel->buyPrice->text(), "250");
    EXPECT_EQ(panel->sellPrice->text(), "83");
    EXPECT_EQ(panel->animalCountText->text(), "x0");
    // Exactly one picture may be on, the one whose index equals the type.
    for (size_t i = 0; i < panel->objAnimals.size(); ++i)
        EXPECT_EQ(panel->objAnimals[i]->activeSelf(), i == 6);
    panel->Sell();  // none owned: nothing
    EXPECT_EQ(CardGold::Count(), 0);

    // The free chicken already fills the one place of a new farm, so room is made before a second
    // animal is bought.
    DataManager::SetFarmCapacity(1);
    // Exactly the price, so the purchase leaves 0 and the 83 counted at the end can come only from
    // the sale.
    CardGold::SetCount(250);
    panel->Buy();
    EXPECT_EQ(panel->animalCountText->text(), "x1");
    EXPECT_EQ(CardGold::Count(), 0);
    panel->Sell();
    EXPECT_EQ(panel->animalCountText->text(), "x0");
    EXPECT_EQ(CardGold::Count(), 83);
}

}  // namespace
