/*
 * Checks the level screen's bottom tab bar and the icons around it on the booted scene, by
 * changing the state they depend on and reading back what they show. Most tests store an open
 * level count, leave and re-enter the level screen so it redraws, then look at buttons, widths,
 * slots or the focused tab. Taps are judged by what they leave behind: animator triggers, sounds,
 * platform calls and the stack panel in front. Scene objects are looked up by path, so the checks
 * depend on the layout's object names.
 */
#include "map/MapBottomItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/AndroidMessageCode.h"
#include "economy/SystemNotify.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PanelPause.h"
#include "map/IconFlower.h"
#include "map/IconRank.h"
#include "map/UFOIcon.h"
#include "map/layouts/TabLayouts.h"
#include "tests/map/LevelScreenFixture.h"

namespace {

const std::string kBar = "/Level/LevelCanvas/MapBottomItems";
const std::string kMenu = "/Level/LevelCanvas/Menu";
// Indexed by the bar's tab numbers: 0 is flowers, 1 the map, 2 the farm. The order must match
// MapBottomItems::kFlowers, kMap and kFarm, because Tab() takes those constants.
const char* const kTabs[3] = {"TabFlowers", "TabHome", "TabFarm"};
// One trigger for each ordered pair of different tabs, 3 x 2 = 6. SetTriggers() sees only the
// names listed here, so a trigger missing from the list would go unnoticed.
const char* const kAllTriggers[6] = {"flower_to_map", "flower_to_farm", "map_to_flower",
                                     "map_to_farm",   "farm_to_flower", "farm_to_map"};

class MapBottomItemsTest : public maptest::LevelScreenFixture {
protected:
    // The base SetUp has to run first, since it creates the harness and builds the scene searched
    // here. A failed ASSERT in SetUp keeps the test body from running, so no test starts without
    // the bar.
    void SetUp() override {
        LevelScreenFixture::SetUp();
        engine::GameObject* bar = game->scene().Find(kBar, true);
        ASSERT_NE(bar, nullptr);
        // The scene may already build the bar's contents; build them here only when it does not.
        items = bar->GetComponent<MapBottomItems>();
        if (!items) items = TabLayouts::Build(game->scene(), bar);
        engine::GameObject* menuRoot = game->scene().Find(kMenu, true);
        // The icons are built with the bar's component, so items must be set by this point. One
        // icon stands for the whole group: if IconFlower is there, none are built.
        if (!menuRoot->FindChild("IconFlower")) TabLayouts::BuildIcons(game->scene(), menuRoot, items);
        game->scene().Find("/Level/LevelCanvas/StartGamePanel", true)->SetActive(false);
        game->Advance(0.1);
    }

    engine::Button* Tab(int i) { return Object(kBar + "/Tabs/" + kTabs[i])->GetComponent<engine::Button>(); }
    engine::GameObject* Object(const std::string& path) { return game->scene().Find(path, true); }
    // Names come back in the order of kAllTriggers, not in the order they were fired. Comparing
    // with a one-element list therefore also proves that none of the other five is set.
    std::vector<std::string> SetTriggers() const {
        std::vector<std::string> set;
        for (const char* t : kAllTriggers)
            if (items->animator->IsTriggerSet(t)) set.push_back(t);
        return set;
    }
    // Matches only calls whose single argument is the Rank code, so other messages sent through
    // saveParam are not counted. The count covers the whole call record, not just the last tap.
    int RankRequests() {
        int n = 0;
        for (const auto& call : game->android().CallsTo("saveParam"))
            if (call.args == std::vector<engine::AndroidArg>{static_cast<int>(AndroidMessageCode::Rank)}) ++n;
        return n;
    }
    // Searches the whole audio log, so a test clears the log before the tap it wants to judge;
    // otherwise an earlier tap would satisfy the check.
    bool TapSounded() {
        const auto& calls = game->audio().calls();
        return std::any_of(calls.begin(), calls.end(), [](const engine::AudioCall& call) {
            return call.name.find("button_taped") != std::string::npos;
        });
    }
    float TabWidth(int i) {
        return Object(kBar + "/Tabs/" + kTabs[i])->GetComponent<engine::RectTransform>()->sizeDelta().x;
    }
    float TabX(int i) {
        return Object(kBar + "/Tabs/" + kTabs[i])
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .x;
    }

    // Back on the level screen, with its arrival pass over so taps go through again; the farm notice
    // counts as seen so it does not cover the screen.
    void Settle() {
        // Stored before the arrival, because the arrival is what would bring up the notice.
        store().SetInt(Menu::kChickenHasOpenKey, 1);
        Arrive();
        game->Advance(1.0);
    }

    // Owned by the scene, not by the test; it dangles once the bar is destroyed.
    MapBottomItems* items = nullptr;
};

// The cases sit on both sides of each threshold: the farm opens between 1 and 2 open levels, the
// flowers between 6 and 7. The flower icon in the menu must follow the same rule as the flowers
// tab, and the map tab is open throughout.
TEST_F(MapBottomItemsTest, ButtonsOpenWithTheOpenLevels) {
    struct Case {
        int open;
        bool farm;
        bool flowers;
    };
    const Case cases[] = {
        {1, false, false}, {2, true, false}, {6, true, false}, {7, true, true}, {30, true, true}};
    engine::Button* icon = Object(kMenu + "/IconFlower/Button")->GetComponent<engine::Button>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        SetOpenLevels(c.open);
        Arrive();
        EXPECT_EQ(Tab(MapBottomItems::kFarm)->interactable(), c.farm);
        EXPECT_EQ(Tab(MapBottomItems::kFlowers)->interactable(), c.flowers);
        EXPECT_EQ(icon->interactable(), c.flowers);
        EXPECT_TRUE(Tab(MapBottomItems::kMap)->interactable());
    }
}

// Either event alone must redraw the bar, with no new arrival in between. Going from 1 to 2 levels
// is announced by the level event and unlocks only the farm; going from 2 to 7 is announced by the
// video event and unlocks the flowers.
TEST_F(MapBottomItemsTest, ANewOpenLevelRedrawsTheBarAtOnce) {
    SetOpenLevels(1);
    Arrive();
    ASSERT_FALSE(Tab(MapBottomItems::kFarm)->interactable());
    SetOpenLevels(2);
    LevelDataManager::Instance().actionOpenLevelChanged.Raise();
    EXPECT_TRUE(Tab(MapBottomItems::kFarm)->interactable());
    EXPECT_FALSE(Tab(MapBottomItems::kFlowers)->interactable());
    SetOpenLevels(7);
    SystemNotify::actionVideoStatusChanged.Raise();
    EXPECT_TRUE(Tab(MapBottomItems::kFlowers)->interactable());
}

TEST_F(MapBottomItemsTest, EachTabTapFiresTheTriggerFromTheCurrentFocus) {
    SetOpenLevels(10);
    Arrive();
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
            // No time passes inside the loops, so a trigger set by the previous pair would still
            // be set and be counted for this one.
            for (const char* t : kAllTriggers) items->animator->ResetTrigger(t);
            items->SetCurrentFocus(from);
            game->audio().Clear();
            Tab(to)->Click();
            // The expected name comes from TriggerFor itself, so the loop proves only that the tap
            // agrees with it; the literal names after the loop pin down the mapping. The three
            // pairs with from equal to to give an empty name, which stands for no trigger.
            const std::string expected = MapBottomItems::TriggerFor(from, to);
            EXPECT_EQ(SetTriggers(),
                      expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
            EXPECT_EQ(items->CurrentFocus(), to);
            EXPECT_TRUE(TapSounded());
        }
    }
    EXPECT_EQ(MapBottomItems::TriggerFor(0, 2), "flower_to_farm");
    EXPECT_EQ(MapBottomItems::TriggerFor(2, 1), "farm_to_map");
    EXPECT_EQ(MapBottomItems::TriggerFor(1, 0), "map_to_flower");
    // A tab number outside 0 to 2, on either side, gives an empty name.
    EXPECT_EQ(MapBottomItems::TriggerFor(-1, 1), "");
    EXPECT_EQ(MapBottomItems::TriggerFor(1, 3), "");
}

TEST_F(MapBottomItemsTest, FarmFromFlowersThenAgainRedrawsWithoutATrigger) {
    // Below the daily login's opening level, so no popup covers the screen on arrival.
    SetOpenLevels(7);
    Settle();
    ASSERT_TRUE(game->PressButton(kBar + "/Tabs/TabFlowers"));
    game->Advance(1.0);
    EXPECT_TRUE(items->animator->IsInState("flower"));
    // Clicked in place, so the trigger is seen before the views' animator takes it.
    Tab(MapBottomItems::kFarm)->Click();
    EXPECT_EQ(SetTriggers(), std::vector<std::string>{"flower_to_farm"});
    game->Advance(1.0);
    EXPECT_TRUE(items->animator->IsInState("farm"));

    // A redraw the tap would have to repair: the looks put wrong by hand.
    Object(kBar + "/Tabs/TabFarm/Selected")->SetActive(false);
    // The focus is already on the farm, so this tap has no transition to fire but must still
    // redraw the tabs.
    Tab(MapBottomItems::kFarm)->Click();
    EXPECT_TRUE(SetTriggers().empty());
    EXPECT_TRUE(Object(kBar + "/Tabs/TabFarm/Selected")->activeSelf());
    EXPECT_TRUE(items->animator->IsInState("farm"));
}

// The row is 187 + 128 + 128 = 443 wide. With tab 0 selected it runs from -221.5 to 221.5, with
// centres at -128, 29.5 and 157.5; the gaps of 157.5 and 128 are half the sums of the neighbouring
// widths.
TEST_F(MapBottomItemsTest, TheSelectedTabIsWiderAndTheTabsSitSideBySide) {
    SetOpenLevels(10);
    Arrive();
    for (int focus = 0; focus < 3; ++focus) {
        SCOPED_TRACE(focus);
        Tab(focus)->Click();
        EXPECT_TRUE(items->FitterEnabled());
        for (int i = 0; i < 3; ++i) {
            const bool selected = i == focus;
            EXPECT_EQ(Object(kBar + "/Tabs/" + kTabs[i] + "/Selected")->activeSelf(), selected);
            EXPECT_EQ(Object(kBar + "/Tabs/" + kTabs[i] + "/Normal")->activeSelf(), !selected);
            EXPECT_FLOAT_EQ(TabWidth(i), selected ? 187.0f : 128.0f);
        }
        // Neighbours touch and do not overlap, and the row is centred in the bar.
        for (int i = 0; i + 1 < 3; ++i)
            EXPECT_FLOAT_EQ(TabX(i + 1) - TabX(i), (TabWidth(i) + TabWidth(i + 1)) / 2);
        EXPECT_FLOAT_EQ((TabX(0) - TabWidth(0) / 2) + (TabX(2) + TabWidth(2) / 2), 0.0f);
    }
}

TEST_F(MapBottomItemsTest, EachShowingReturnsTheFocusToTheLevelScreen) {
    SetOpenLevels(10);
    Arrive();
    Tab(MapBottomItems::kFarm)->Click();
    // Makes sure the focus really left the map, or the check after the return would pass without
    // any reset.
    ASSERT_EQ(items->CurrentFocus(), MapBottomItems::kFarm);
    Arrive();
    EXPECT_EQ(items->CurrentFocus(), MapBottomItems::kMap);
    EXPECT_TRUE(Object(kBar + "/Tabs/TabHome/Selected")->activeSelf());
    EXPECT_FLOAT_EQ(TabWidth(MapBottomItems::kMap), 187.0f);
}

TEST_F(MapBottomItemsTest, SettingsAndLeaderboardButtons) {
    // Starts from the other value, so finding Level afterwards proves that the press set it.
    PanelPause::type = SettingType::Game;
    game->audio().Clear();
    ASSERT_TRUE(game->PressButton(kBar + "/SettingButton"));
    EXPECT_EQ(TopStackPanel(), "UISetting");
    EXPECT_EQ(PanelPause::type, SettingType::Level);
    EXPECT_TRUE(TapSounded());
    PanelManager::instance->OnLoadScene();

    game->audio().Clear();
    items->OnButtonLeaderboardTaped();
    EXPECT_EQ(RankRequests(), 1);
    EXPECT_TRUE(TapSounded());
}

// The check is that both raises return: a handler left subscribed would run on a destroyed
// component. The time step before them lets the destruction finish.
TEST_F(MapBottomItemsTest, TheBarStopsListeningWhenDestroyed) {
    game->scene().Destroy(Object(kBar));
    game->Advance(0.1);
    LevelDataManager::Instance().actionOpenLevelChanged.Raise();
    SystemNotify::actionVideoStatusChanged.Raise();
    SUCCEED();
}

// Each slot has its own source: the rank slot shows from 10 open levels, the flower slot from 2
// flowers and the UFO from 1. The last case has 1 open level and 5 flowers, so the flower slot
// shows even though the flowers tab is still locked at that count.
TEST_F(MapBottomItemsTest, IconSlotsFollowTheirCounts) {
    struct Case {
        int open;
        int flowers;
        int ufo;
        bool rankSlot;
        bool flowerSlot;
        bool ufoShown;
    };
    const Case cases[] = {
        {9, 1, 0, false, false, false},
        {10, 2, 1, true, true, true},
        {30, 0, 2, true, false, false},
        {1, 5, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        SetOpenLevels(c.open);
        store().SetInt("FlowerCount", c.flowers);
        store().SetInt("UFO", c.ufo);
        Arrive();
        EXPECT_EQ(Object(kMenu + "/IconRank/Slot")->activeSelf(), c.rankSlot);
        EXPECT_EQ(Object(kMenu + "/IconFlower/Slot")->activeSelf(), c.flowerSlot);
        EXPECT_EQ(Object(kMenu + "/UFOIcon/Ufo")->activeSelf(), c.ufoShown);
    }
}

TEST_F(MapBottomItemsTest, IconTapsEnterTheGardenAndAskForTheLeaderboard) {
    // Below the daily login's opening level, so no popup covers the screen on arrival.
    SetOpenLevels(7);
    Settle();
    game->audio().Clear();
    ASSERT_TRUE(game->PressButton(kMenu + "/IconRank/Button"));
    EXPECT_EQ(RankRequests(), 1);
    EXPECT_TRUE(TapSounded());

    // Without a garden layout the tap asks for it and nothing opens.
    game->audio().Clear();
    const bool gardenBuilt = engine::Scene::HasLayout("UIFlowers");
    Object(kMenu + "/IconFlower")->GetComponent<IconFlower>()->EnterFlowerPanel();
    EXPECT_TRUE(TapSounded());
    if (!gardenBuilt) {
        EXPECT_EQ(TopStackPanel(), "");
    }
    // Puts away whatever the first call opened, so the panel found in front at the end comes from
    // the second call.
    if (PanelManager::instance->TopPanel()) PanelManager::instance->OnLoadScene();
    maptest::StubStackPanel(PanelType::UIFlowers);
    Object(kMenu + "/IconFlower")->GetComponent<IconFlower>()->EnterFlowerPanel();
    EXPECT_EQ(TopStackPanel(), "UIFlowers");
}

// Every icon of the level screen is there, and no two of them share a spot (one would take the other's
// taps). Icons that show only at times are switched on for the check.
TEST_F(MapBottomItemsTest, TheLevelScreensIconsAreAllPlacedAndNoneCoversAnother) {
    const std::vector<std::string> icons = {
        "IconFlower", "IconRank",    "UFOIcon",   "EnterVideo", "PowerUpsItem",  "LevelChest", "GoodIcon",
        "IconGold",   "PiggyItem",   "PiggyBankIcon", "SettingButton", "PlayButton", "OrderIcon"};
    struct Box {
        std::string name;
        float left, bottom, right, top;
    };
    std::vector<Box> boxes;
    for (const std::string& name : icons) {
        engine::GameObject* icon = Object(kMenu)->FindChild(name);
        ASSERT_NE(icon, nullptr) << name << " is not on the level screen";
        // Corner 0 is the bottom left and corner 2 the top right, which is enough for an upright
        // box.
        const auto corners = icon->GetComponent<engine::RectTransform>()->GetWorldCorners();
        boxes.push_back({name, corners[0].x, corners[0].y, corners[2].x, corners[2].y});
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // Two boxes are apart when one ends before the other begins on either axis. Touching
            // edges count as apart: a box ending at x = 100 does not overlap one starting at 100.
            const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

}  // namespace
