// The endless map's daily login: the seven days on the device clock, the calendar panel and its
// collect button.
#include <gtest/gtest.h>

#include "rewards/PanelDaily.h"
#include "tests/map/MapFixture.h"

namespace {

using maptest::MapFixture;

class MapDailyLoginTest : public MapFixture {
protected:
    DailyLoginModel& model() { return DailyLoginModel::Instance(); }
    // Tools 0 to 6 and the undo count, as the rewards change them.
    std::array<int, 8> Items() {
        std::array<int, 8> items{};
        for (int i = 0; i < 7; ++i) items[static_cast<std::size_t>(i)] = DataManager::GetToolCount(i);
        items[7] = DataManager::GetUnDoCount();
        return items;
    }
    static std::array<int, 8> Diff(const std::array<int, 8>& a, const std::array<int, 8>& b) {
        std::array<int, 8> d{};
        for (std::size_t i = 0; i < d.size(); ++i) d[i] = b[i] - a[i];
        return d;
    }
    PanelDaily* OpenCalendar() {
        PanelManager::instance->EnterPanel(PanelType::UIDailyLogin);
        return dynamic_cast<PanelDaily*>(PanelManager::instance->TopPanel());
    }
};

// Eight days in a row, each claimed at noon with a restart between: the seven rewards in order, then day
// 1 again; after a claim nothing is due until the next midnight.
TEST_F(MapDailyLoginTest, EightDaysOfClaims) {
    SetOpenLevels(6);
    const std::array<std::array<int, 8>, 7> expected = {{
        {0, 0, 0, 0, 0, 0, 0, 1},
        {0, 0, 0, 0, 1, 0, 0, 0},
        {0, 0, 0, 0, 0, 1, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 1},
        {0, 1, 0, 0, 1, 0, 0, 0},
    }};
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        game->SetNow(2024, 3, 5 + day, 12);
        game->ReopenStore();
        EXPECT_EQ(model().GetNextBonusTime(), 0);
        EXPECT_EQ(model().BonusIndex(), day % 7);
        const auto before = Items();
        PanelDaily* panel = OpenCalendar();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->collectGo->activeSelf());
        panel->ButtonCollect();
        // Granted at the tap, before the tile's tween ends.
        EXPECT_EQ(Diff(before, Items()), expected[static_cast<std::size_t>(day % 7)]);
        game->Advance(0.3);
        EXPECT_EQ(model().GetNextBonusTime(), 12 * 3600);
        EXPECT_FALSE(panel->collectGo->activeSelf());
        // A second tap the same day pays nothing.
        const auto after = Items();
        panel->ButtonCollect();
        EXPECT_EQ(Items(), after);
        panel->Exit();
        game->Advance(0.5);
    }
}

// A day skipped is not lost; a clock set back before the last claim makes nothing due, and moving it
// forward again pays once.
TEST_F(MapDailyLoginTest, ASkippedDayAndAClockMovedEitherWay) {
    SetOpenLevels(6);
    model().SaveBonusTime();
    EXPECT_EQ(model().BonusIndex(), 1);
    game->SetNow(2024, 3, 8, 9);
    EXPECT_EQ(model().GetNextBonusTime(), 0);
    EXPECT_EQ(model().BonusIndex(), 1);
    model().SaveBonusTime();
    game->SetNow(2024, 3, 7, 9);
    EXPECT_EQ(model().GetNextBonusTime(), -1);
    game->SetNow(2024, 3, 8, 23, 59, 59);
    EXPECT_EQ(model().GetNextBonusTime(), 1);
    game->SetNow(2024, 3, 9, 0, 0, 1);
    EXPECT_EQ(model().GetNextBonusTime(), 0);
    // Not claimable while the calendar is not open yet.
    SetOpenLevels(5);
    EXPECT_EQ(model().GetNextBonusTime(), -1);
}

// The day index is the one the level screen's daily login keeps: a claim there moves this calendar on.
TEST_F(MapDailyLoginTest, TheDayIndexIsSharedWithTheLevelScreen) {
    SetOpenLevels(8);
    store().SetInt(DailyLoginModel::kBonusIndexKey, 4);
    EXPECT_EQ(model().BonusIndex(), 4);
    store().SetInt(DailyLoginModel::kBonusIndexKey, 42);
    EXPECT_EQ(model().BonusIndex(), 0);
}

TEST_F(MapDailyLoginTest, TheMapOpensTheCalendarOnlyFromSixLevels) {
    for (int i = 0; i < 12; ++i) DataManager::SetLevelBoxInit(i, true);
    DataManager::SetShowPiggyBank(true);
    OpenMap(5);
    EXPECT_EQ(TopStackPanel(), "");
    SceneManager::instance->GotoMenu();
    game->Frames(1);
    OpenMap(6);
    EXPECT_EQ(TopStackPanel(), "UIDailyLogin");
    auto* panel = dynamic_cast<PanelDaily*>(PanelManager::instance->TopPanel());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->markGo[0]->activeSelf());
    EXPECT_FALSE(panel->lockGo[0]->activeSelf());
}

}  // namespace
