// The endless level map: positioning, the recycling of its three pages, the unlock animation, the
// arrival popup chain and the controls between it and the level screen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "economy/ItemRateModel.h"
#include "engine/store/Preferences.h"
#include "map/Menu.h"
#include "tests/map/MapFixture.h"

namespace {

using maptest::MapFixture;

constexpr float kViewHeight = 1280;

class UIMapTest : public MapFixture {
protected:
    // The level each active button shows, by its place in the content, for the map as it stands.
    std::map<int, float> ShownLevels() {
        std::map<int, float> shown;
        for (int p = 0; p < UIMap::kPageCount; ++p) {
            MapSlice* page = map().mapSlice[p];
            const float pageY = map().mapSliceRect[p]->anchoredPosition().y;
            for (auto& ref : page->levelButton) {
                LevelButton* button = ref;
                if (!button->gameObject()->activeSelf()) continue;
                const float y = pageY + button->GetComponent<engine::RectTransform>()->anchoredPosition().y;
                EXPECT_TRUE(shown.emplace(button->levelIndex, y).second)
                    << "level " << button->levelIndex << " twice";
            }
        }
        return shown;
    }
};

// The map centres on the highest open level with the avatar on its button; the ends of the scroll range
// hold the first and the last level, and a level no position can show ends the search at the far end.
TEST_F(UIMapTest, PositioningBringsTheHighestOpenLevelIntoView) {
    struct Case {
        int openLevels;
        int shown;
        bool inRange;
        float avatarY;  // negative: held by an end of the scroll range
    };
    const Case cases[] = {{1, 1, true, -1},
                          {250, 250, true, 500},
                          {500, 500, true, -1},
                          {501, 500, false, -1},
                          {1000, 500, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openLevels);
        QuietArrival();
        SceneManager::instance->GotoMenu();
        game->Frames(1);
        OpenMap(c.openLevels);
        EXPECT_EQ(TargetLevel(), c.shown);
        EXPECT_EQ(map().lastSearchFound, c.inRange);
        ASSERT_TRUE(map().targetLevelButton1);
        const engine::Vector3 avatar = map().avatar->transform().position();
        const engine::Vector3 button = map().targetLevelButton1->transform().position();
        EXPECT_NEAR(avatar.x, button.x, 1e-3);
        EXPECT_NEAR(avatar.y, button.y, 1e-3);
        if (c.avatarY > 0) {
            EXPECT_NEAR(AvatarViewY(), c.avatarY, 0.5);
            ASSERT_TRUE(map().targetLevelButton2);
            EXPECT_EQ(map().targetLevelButton2->levelIndex, c.shown - 1);
        } else {
            EXPECT_TRUE(ContentY() == UIMap::kTopPosY || ContentY() == map().endPosY) << ContentY();
            EXPECT_GE(AvatarViewY(), 0);
            EXPECT_LE(AvatarViewY(), kViewHeight);
        }
        EXPECT_TRUE(TouchOn());
    }
}

// Scrolling the whole map moves the three pages along: at every position each level in view is shown
// once, at its own place on the road, and nothing outside 1 to 500 shows.
TEST_F(UIMapTest, ScrollingRecyclesTheThreePagesOverTheWholeMap) {
    QuietArrival();
    OpenMap(1);
    const float start = map().scrollOriginalPosY;
    const float end = map().endPosY;
    std::set<int> seen;
    for (float y = start; y >= end - 1; y -= 97) {
        content().SetAnchoredPosition({0, y});
        map().OnMove();
        const float bottom = -ContentY();
        const std::map<int, float> shown = ShownLevels();
        for (const auto& [level, at] : shown) {
            ASSERT_GE(level, 1);
            ASSERT_LE(level, DataManager::stageMax);
            EXPECT_FLOAT_EQ(at, EndlessMapLayouts::LevelPosition(level).y) << "level " << level;
        }
        for (int level = 1; level <= DataManager::stageMax; ++level) {
            const float at = EndlessMapLayouts::LevelPosition(level).y;
            if (at < bottom || at > bottom + kViewHeight) continue;
            EXPECT_TRUE(shown.count(level)) << "level " << level << " in view at content y " << ContentY();
            seen.insert(level);
        }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(DataManager::stageMax));
}

TEST_F(UIMapTest, PagePlacementAtTheStartAndAtACycleBoundary) {
    QuietArrival();
    OpenMap(1);
    const float H = map().totalHieght;
    // At the start the last page stands below page 0 with levels below 1, all hidden.
    content().SetAnchoredPosition({0, map().scrollOriginalPosY});
    map().OnMove();
    EXPECT_EQ(map().mapSlice[0]->cycle, 0);
    EXPECT_EQ(map().mapSlice[2]->cycle, -1);
    for (auto& ref : map().mapSlice[2]->levelButton) EXPECT_FALSE(ref->gameObject()->activeSelf());
    // Past H - hL / 1.5 into the first cycle, page 0 moves above the last page with its next levels.
    const float m = H - map().mapSliceHeight[2] / 1.5f + 10;
    content().SetAnchoredPosition({0, map().scrollOriginalPosY - m});
    map().OnMove();
    EXPECT_EQ(map().mapSlice[0]->cycle, 1);
    EXPECT_EQ(map().mapSlice[0]->levelButton[0]->levelIndex, 1 + 48);
    EXPECT_EQ(map().mapSlice[2]->cycle, 0);
}

TEST_F(UIMapTest, ADragBeyondEitherEndSnapsBack) {
    QuietArrival();
    OpenMap(10);
    content().SetAnchoredPosition({0, 250000});
    map().OnMove();
    EXPECT_FLOAT_EQ(ContentY(), UIMap::kTopPosY);
    content().SetAnchoredPosition({0, -5000});
    map().OnMove();
    EXPECT_FLOAT_EQ(ContentY(), map().endPosY);
}

// A level opened by a win plays the unlock on arrival: drawn locked while the avatar hops over from the
// level before, then open again. The level stays saved as open all along, so leaving in the middle
// keeps it open.
TEST_F(UIMapTest, TheUnlockAnimationNeverSavesTheLevelLocked) {
    QuietArrival();
    DataManager::SetStageStatus(31, false);
    UIMap::isUnlockLevel = true;
    OpenMap();
    ASSERT_EQ(TargetLevel(), 31);
    LevelButton* button = map().targetLevelButton1;
    EXPECT_FALSE(UIMap::isUnlockLevel);
    EXPECT_FALSE(button->IsOpen());
    EXPECT_FALSE(map().avatarLight->activeSelf());
    const engine::Vector3 before = map().avatar->transform().position();
    const engine::Vector3 previous = map().targetLevelButton2->transform().position();
    // Two frames into its first hop.
    EXPECT_NEAR(before.y, previous.y, 0.3);

    game->Advance(0.5);
    EXPECT_EQ(store().GetInt("StageLock31"), 1);
    // The app is closed here and started again: the level is still open.
    game->ReopenStore();
    EXPECT_EQ(store().GetInt("StageLock31"), 1);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 31);

    game->Advance(1.5);
    EXPECT_TRUE(button->IsOpen());
    EXPECT_TRUE(map().avatarLight->activeSelf());
    EXPECT_NEAR(button->transform().localScale().x, 1, 1e-3);
    const engine::Vector3 after = map().avatar->transform().position();
    EXPECT_NEAR(after.y, button->transform().position().y, 1e-3);
}

// The arrival popups in their order, each opened once; a popup, or a timed quest already complete,
// cancels the pending retry, which otherwise opens the level-start panel at once.
TEST_F(UIMapTest, TheArrivalPopupChainRunsInOrder) {
    struct Case {
        const char* name;
        int openLevels;
        bool questDone;
        bool boxesStarted;
        bool loginClaimed;
        const char* panel;
    };
    const Case cases[] = {
        {"quest complete", 30, true, false, false, ""},
        {"a box reached", 30, false, false, false, "BoxBonus"},
        {"the daily login", 30, false, true, false, "UIDailyLogin"},
        {"nothing due", 30, false, true, true, "UIPlayGoal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::instance->GotoMenu();
        while (PanelManager::instance->TopPanel()) PanelManager::instance->ExitPanel();
        game->Frames(1);
        for (int i = 0; i < 12; ++i) DataManager::SetLevelBoxInit(i, c.boxesStarted);
        DataManager::SetShowPiggyBank(true);
        store().SetString(DailyLoginModel::kBonusTimeKey, "0");
        if (c.loginClaimed) DailyLoginModel::Instance().SaveBonusTime();
        store().SetInt("LevelTaskCount", c.questDone ? 10 : 0);
        SetOpenLevels(c.openLevels);
        LevelDataManager::Instance().SetCurrentLevel(c.openLevels - 3);
        UIMap::isRetry = true;
        OpenMap();
        EXPECT_EQ(TopStackPanel(), c.panel);
        EXPECT_FALSE(UIMap::isRetry);
        EXPECT_EQ(TargetLevel(), c.openLevels - 3);
    }
    // The box that opened its panel started once: the next arrival opens nothing for it.
    SceneManager::instance->GotoMenu();
    while (PanelManager::instance->TopPanel()) PanelManager::instance->ExitPanel();
    game->Frames(1);
    store().SetInt("LevelTaskCount", 0);
    OpenMap();
    EXPECT_EQ(TopStackPanel(), "");
}

TEST_F(UIMapTest, NextAfterAWinOpensTheLevelStartPanelOneSecondLater) {
    QuietArrival();
    store().SetInt(Menu::kChickenHasOpenKey, 1);
    ItemRateModel::Instance().SetRateUIHasPopUp(12);
    SetOpenLevels(12);
    LevelDataManager::Instance().SetCurrentLevel(12);
    UIMap::isNext = true;
    OpenMap();
    EXPECT_FALSE(UIMap::isNext);
    EXPECT_FALSE(TouchOn());
    EXPECT_EQ(TopStackPanel(), "");
    game->Advance(1.05);
    EXPECT_EQ(TopStackPanel(), "UIPlayGoal");
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 12);
    EXPECT_TRUE(TouchOn());
}

// A quest index with no entry in the list counts as a running quest; past the end it goes back to the
// first quest, while 0 (no quest set up yet) is left as it is.
TEST_F(UIMapTest, AMissingQuestEntryCountsAsRunning) {
    for (const auto& [index, after] : {std::pair{7, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE(index);
        SceneManager::instance->GotoMenu();
        while (PanelManager::instance->TopPanel()) PanelManager::instance->ExitPanel();
        game->Frames(1);
        QuietArrival();
        DataManager::SetTaskIndex(index);
        store().SetInt("LevelTaskCount", 99);
        SetOpenLevels(20);
        LevelDataManager::Instance().SetCurrentLevel(20);
        UIMap::isRetry = true;
        OpenMap();
        EXPECT_EQ(TopStackPanel(), "UIPlayGoal");
        EXPECT_EQ(DataManager::GetTaskIndex(), after);
    }
}

// The level screen's Map button opens the map; the map's Home button returns to the level screen.
TEST_F(UIMapTest, TheLevelScreenOpensTheMapAndHomeReturns) {
    QuietArrival();
    SetOpenLevels(12);
    game->scene().Find("/Level/LevelCanvas/StartGamePanel", true)->SetActive(false);
    game->Frames(1);
    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/Menu/MapButton"));
    game->Frames(2);
    EXPECT_TRUE(SceneManager::instance->IsMapShown());
    EXPECT_FALSE(game->scene().Find("/Level/LevelCanvas", true)->activeSelf());
    EXPECT_EQ(TargetLevel(), 12);
    ASSERT_TRUE(game->PressButton("/Level/MapCanvas/UIMap/HomeButton"));
    game->Frames(2);
    EXPECT_FALSE(SceneManager::instance->IsMapShown());
    EXPECT_TRUE(game->scene().Find("/Level/LevelCanvas/Menu")->activeInHierarchy());
}

// The welcome shows on the first run that opens the map, and never again.
TEST_F(UIMapTest, TheWelcomeShowsOnTheFirstMapOnly) {
    QuietArrival();
    OpenMap(3);
    EXPECT_EQ(store().GetInt(UIMap::kPlayTimesKey), 1);
    EXPECT_TRUE(map().objWelcome->activeSelf());
}

}  // namespace

namespace {

// A level started from the map comes back to the map, which positions itself again on arrival.
TEST_F(UIMapTest, ALevelStartedFromTheMapReturnsToTheMap) {
    QuietArrival();
    OpenMap(12);
    LevelDataManager::Instance().SetCurrentLevel(9);
    SceneMngr::Instance()->GotoSceneGame();
    game->Advance(1.5);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    SetOpenLevels(13);
    SceneMngr::Instance()->GotoSceneLevel();
    game->Advance(1.5);
    EXPECT_TRUE(SceneManager::instance->IsMapShown());
    EXPECT_TRUE(game->scene().Find("/Level/MapCanvas/UIMap")->activeInHierarchy());
    EXPECT_EQ(TargetLevel(), 13);
}

}  // namespace
