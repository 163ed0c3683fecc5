/*
 * Checks what start-up initialisation writes to the saved store for a fresh install, a repeated
 * launch, a new day, an older save and a new app version. Most tests seed the store, clock or
 * device, launch, and compare snapshots of the saved rows, so an unexpected write fails as surely
 * as a missing one. Initialisation is guarded to run once per launch, and that guard outlives a
 * single call, so a test that calls it directly for a second launch has to reset the guard first.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "tests/foundation/SavedStateFixture.h"

namespace {

using foundationtest::SavedStateFixture;
using Rows = std::map<std::string, std::string>;

class DataInitializeTest : public SavedStateFixture {
protected:
    // Keys whose values differ between two snapshots, with the new value ("" when removed).
    static Rows Changed(const Rows& before, const Rows& after) {
        // The first pass finds added and altered keys, the second finds those that are gone. Both
        // are needed because a test may pass its expected rows as `before`: a row that was never
        // saved then shows up as "", and a surplus row shows up with its value.
        Rows changed;
        for (const auto& [key, value] : after) {
            auto it = before.find(key);
            if (it == before.end() || it->second != value) changed[key] = value;
        }
        for (const auto& [key, value] : before)
            if (!after.count(key)) changed[key] = "";
        return changed;
    }
};

// 5 March 2024, 12:00:06 is day 65 of a leap year.
TEST_F(DataInitializeTest, FreshInstallGetsExactlyTheFirstRunState) {
    // The time is read before launching and the test does not advance the clock in between, so
    // `ads_start_time` can be compared to the exact tick.
    const std::int64_t now = clock().NowTicks();
    Launch();
    // Each value carries its stored type as a prefix, i for int, f for float and s for string, so
    // a number saved as text would count as a difference.
    const Rows expected = {
        {"old_data2", "i:100"},
        {"Gold", "i:0"},
        {"OpenLevelBoxFreeCount", "i:1"},
        {"LevelBoxIndex", "i:-1"},
        {"JackpotFreeTimes", "i:1"},
        {"Tool2", "i:2"},
        {"FlowerCount", "i:1"},
        {"SaleOffPack", "i:29"},
        {"Version", "s:1.0.0"},
        {"MyVersion", "f:5.000000"},
        {"First", "i:1"},
        {"Sliver", "i:0"},
        {"SaleHour", "i:12"},
        {"SaleMinute", "i:0"},
        {"SaleSecond", "i:6"},
        {"SaleTimerHour", "i:32"},
        {"SaleTimerMinute", "i:0"},
        {"SaleTimerSecond", "i:0"},
        {"UnDo", "i:5"},
        {"StageLock1", "i:1"},
        {"open_level_count", "i:1"},
        {"FishPoolCapacity", "i:1"},
        {"TaskLevel", "i:0"},
        {"TaskLevelBonus", "i:0"},
        {"TaskCombo", "i:0"},
        {"TaskComboBonus", "i:0"},
        {"TaskFish", "i:0"},
        {"TaskFishBonus", "i:0"},
        {"TaskYear", "i:2024"},
        {"TaskDay", "i:65"},
        {"CanSpin", "i:1"},
        {"UnLimitLife_Day", "i:0"},
        {"UnLimitLife_Hour", "i:0"},
        {"UnLimitLife_Minute", "i:0"},
        {"UnLimitLife_Second", "i:0"},
        {"Language", "s:English"},
        {"ads_start_time", "s:" + std::to_string(now)},
        {"JokerPackTimeDay", "i:65"},
        {"JokerPackTimeHour", "i:12"},
        {"JokerPackTimeMinute", "i:0"},
        {"JokerPackTimeSecond", "i:6"},
        {"SpinDay", "i:65"},
        {"SpinHour", "i:12"},
        {"SpinMinute", "i:0"},
        {"SpinSecond", "i:6"},
        {"spin_end", "s:638452368060000000"},  // the lucky spin ends now: 2024-03-05 12:00:06
        // The daily tasks of a store that never had a day.
        {"ThougthNewLevel", "i:0"},
        {"CompleteCombo", "i:0"},
        {"Bonus3Times", "i:0"},
        {"FeedFish", "i:0"},
        {"DailyTaskBonus0", "i:0"},
        {"DailyTaskBonus1", "i:0"},
        {"DailyTaskBonus2", "i:0"},
        {"DailyTaskDay", "i:65"},
        {"DailyTaskYear", "i:2024"},
    };
    EXPECT_EQ(Changed(expected, SavedRows()), Rows{}) << "keys differing from the first-run state";
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 1);
    EXPECT_EQ(DataManager::GetToolCount(2), 2);
    EXPECT_EQ(DataManager::GetUnDoCount(), 5);
    // The getter answers whether the stage is locked, while the key holds 1 for unlocked, so
    // `StageLock1` at 1 reads as false.
    EXPECT_FALSE(DataManager::GetStageStatus(1));
}

TEST_F(DataInitializeTest, SecondLaunchTheSameDayChangesNothing) {
    Launch();
    DataManager::ChangeGoldCount(70);
    DataManager::ChangeToolCount(2, -1);
    store().SetInt("CompleteCombo", 4);
    const Rows before = SavedRows();
    // Three hours move the clock from 12:00:06 to 15:00:06, still on day 65, so no daily reset is
    // due.
    clock().Advance(3 * 3600);
    Launch();
    EXPECT_EQ(Changed(before, SavedRows()), Rows{});
}

TEST_F(DataInitializeTest, LaunchOnTheNextDayResetsOnlyTheDailyCounters) {
    Launch();
    DataManager::ChangeGoldCount(70);
    for (const char* key : {"TaskLevel", "TaskCombo", "ThougthNewLevel", "CompleteCombo", "FeedFish",
                            "Bonus3Times", "DailyTaskBonus1"})
        store().SetInt(key, 3);
    const Rows before = SavedRows();
    // Nine in the morning is less than 24 hours after the first launch at noon, so the reset has
    // to follow the calendar day and not the time elapsed.
    SetNow(2024, 3, 6, 9);
    Launch();
    // The years are absent because they stay at 2024, and so are counters that were already 0. 6
    // March is day 31 + 29 + 6 = 66.
    const Rows expected = {
        {"TaskLevel", "i:0"},       {"TaskCombo", "i:0"},       {"TaskDay", "i:66"},
        {"ThougthNewLevel", "i:0"}, {"CompleteCombo", "i:0"},   {"FeedFish", "i:0"},
        {"Bonus3Times", "i:0"},     {"DailyTaskBonus1", "i:0"}, {"DailyTaskDay", "i:66"},
    };
    EXPECT_EQ(Changed(before, SavedRows()), expected);
    EXPECT_EQ(DataManager::GetGoldCount(), 70);
}

TEST_F(DataInitializeTest, RunsOncePerLaunchWhicheverCallerComesFirst) {
    engine::Loop loop;
    // Adding the component is enough to run the initialisation: `First` is read right after it,
    // before the loop has made a step.
    loop.scene().CreateObject("DataManager")->AddComponent<DataManager>();
    EXPECT_EQ(store().GetInt("First"), 1);
    store().SetInt("CompleteCombo", 4);
    // The scene manager's call later in the same launch finds nothing to do, even on a new day.
    SetNow(2024, 3, 6, 9);
    // The snapshot is taken after the date moves, so a daily reset in the next call would show as
    // `CompleteCombo` going from 4 to 0.
    const Rows before = SavedRows();
    DataManager::DataInitialize();
    EXPECT_EQ(Changed(before, SavedRows()), Rows{});
}

TEST_F(DataInitializeTest, NewAppVersionIsStampedHalfASecondAfterStart) {
    Launch();
    const Rows before = SavedRows();
    // Without this reset the component would find the launch already initialised, and the test
    // would not cover a real second start.
    DataManager::ResetDataInitializeGuard();
    device().SetAppVersion("1.1.0");
    engine::Loop loop;
    loop.scene().CreateObject("DataManager")->AddComponent<DataManager>();
    loop.Step(0.25f);
    EXPECT_EQ(store().GetString("Version"), "1.0.0");
    // The two steps add up to exactly 0.5 s, since 0.25 has no rounding error in binary. The first
    // leaves the old version in place and the second reaches the delay.
    loop.Step(0.25f);
    EXPECT_EQ(Changed(before, SavedRows()), (Rows{{"Version", "s:1.1.0"}}));
}

TEST_F(DataInitializeTest, OlderSaveIsMigratedOnceWithoutFirstRunDefaults) {
    // A save without `old_data2` counts as not yet migrated. Migration multiplies the coins by
    // ten, 120 to 1200, and sets `old_data2` to 100.
    store().SetInt("Gold", 120);
    store().SetInt("First", 1);
    for (int stage = 1; stage <= 37; ++stage) store().SetInt("StageLock" + std::to_string(stage), 1);
    Launch();
    EXPECT_EQ(store().GetInt("old_data2"), 100);
    EXPECT_EQ(store().GetInt("Gold"), 1200);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 37);
    // `First` was already 1, so the first-run branch is skipped and its defaults must not appear
    // in the save.
    for (const char* key : {"UnDo", "Tool2", "SaleOffPack", "Language", "MyVersion", "LevelBoxIndex"})
        EXPECT_FALSE(store().HasKey(key)) << key;
    Launch();
    // Migrating again would give 12000; the marker left by the first launch prevents that.
    EXPECT_EQ(store().GetInt("Gold"), 1200);
}

TEST_F(DataInitializeTest, OlderSaveWithOnlyStageZeroOpensLevelOne) {
    store().SetInt("First", 1);
    store().SetInt("StageLock0", 1);
    // The 5 is a stale count that the migration has to replace. With stage 0 as the only unlocked
    // one, the result is 1 and not 0.
    store().SetInt("open_level_count", 5);
    Launch();
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 1);
}

TEST_F(DataInitializeTest, OlderSaveWithoutFirstRunMarkerKeepsItsRoad) {
    // The first run opens stage 1 after the migration has found stage 12; the road stays at 12.
    store().SetInt("StageLock12", 1);
    Launch();
    // The count follows the highest unlocked stage, not how many are unlocked: stages 2 to 11 have
    // no key here, yet 12 levels are open.
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 12);
    EXPECT_EQ(store().GetInt("StageLock1"), 1);
    EXPECT_EQ(store().GetInt("UnDo"), 5);
}

// One saved date set against one current date, with the resets expected of it. The task counters
// and the daily tasks are judged separately because they follow different rules.
struct DayCase {
    const char* what;
    // `taskYear` is stored as the year of both dates, so the two saved dates can differ only in
    // their day.
    int taskYear, taskDay, dailyTaskDay;  // saved at the last reset
    int year, month, day;                 // today
    bool countersReset, dailyTasksReset;
};

TEST_F(DataInitializeTest, DailyResetsFollowTheCalendar) {
    // The counters reset when the date has moved forward: a later year is enough even if the day
    // number falls from 365 to 1, while going back from day 65 to 64 leaves them alone. The daily
    // tasks reset on any difference, so a clock set back clears them too.
    const std::vector<DayCase> cases = {
        {"same day", 2024, 65, 65, 2024, 3, 5, false, false},
        {"next day", 2024, 65, 65, 2024, 3, 6, true, true},
        {"new year after 31 December", 2023, 365, 365, 2024, 1, 1, true, true},
        {"new year after a leap 31 December", 2024, 366, 366, 2025, 1, 1, true, true},
        {"clock set back a day", 2024, 65, 65, 2024, 3, 4, false, true},
        // The daily tasks compare the whole date.
        {"same day of the year, a year later", 2023, 64, 64, 2024, 3, 4, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store().DeleteAll();
        // With the migration marker and `First` both present, neither migration nor first-run
        // defaults run, leaving the daily resets as the only source of changes to the keys checked
        // below.
        store().SetInt("old_data2", 100);
        store().SetInt("First", 1);
        store().SetInt("TaskYear", c.taskYear);
        store().SetInt("TaskDay", c.taskDay);
        store().SetInt("DailyTaskDay", c.dailyTaskDay);
        store().SetInt("DailyTaskYear", c.taskYear);
        store().SetInt("TaskFish", 2);
        store().SetInt("FeedFish", 2);
        store().SetInt("DailyTaskBonus2", 1);
        SetNow(c.year, c.month, c.day);
        Launch();
        // The day number comes from the calendar so that leap years are counted: 5 March 2024
        // gives 65 and 1 January gives 1.
        const int today = engine::LocalClock::FromCivil(c.year, c.month, c.day)->dayOfYear;
        EXPECT_EQ(store().GetInt("TaskFish"), c.countersReset ? 0 : 2);
        EXPECT_EQ(store().GetInt("TaskYear"), c.countersReset ? c.year : c.taskYear);
        EXPECT_EQ(store().GetInt("TaskDay"), c.countersReset ? today : c.taskDay);
        EXPECT_EQ(store().GetInt("FeedFish"), c.dailyTasksReset ? 0 : 2);
        EXPECT_EQ(store().GetInt("DailyTaskBonus2"), c.dailyTasksReset ? 0 : 1);
        // The daily task date equals today in every case: it either matched already or was
        // rewritten by the reset.
        EXPECT_EQ(store().GetInt("DailyTaskDay"), today);
        EXPECT_EQ(store().GetInt("DailyTaskYear"), c.year);
    }
}

struct LanguageCase {
    engine::SystemLanguage device;
    const char* saved;
};

TEST_F(DataInitializeTest, FirstRunSavesTheDeviceLanguageByName) {
    using engine::SystemLanguage;
    // A language outside the supported names is saved as English. Traditional Chinese is the one
    // variant saved as "Chinese"; Simplified and plain Chinese both fall back to English.
    const std::vector<LanguageCase> cases = {
        {SystemLanguage::Spanish, "Spanish"},
        {SystemLanguage::Portuguese, "Portuguese"},
        {SystemLanguage::Arabic, "Arabic"},
        {SystemLanguage::French, "French"},
        {SystemLanguage::Japanese, "Japanese"},
        {SystemLanguage::German, "German"},
        {SystemLanguage::Korean, "Korean"},
        {SystemLanguage::Russian, "Russian"},
        {SystemLanguage::Italian, "Italian"},
        {SystemLanguage::Indonesian, "Indonesian"},
        {SystemLanguage::Turkish, "Turkish"},
        {SystemLanguage::Dutch, "Dutch"},
        {SystemLanguage::Swedish, "Swedish"},
        {SystemLanguage::Romanian, "Romanian"},
        {SystemLanguage::Polish, "Polish"},
        {SystemLanguage::Greek, "Greek"},
        {SystemLanguage::Hungarian, "Hungarian"},
        {SystemLanguage::ChineseTraditional, "Chinese"},
        {SystemLanguage::ChineseSimplified, "English"},
        {SystemLanguage::Chinese, "English"},
        {SystemLanguage::Hindi, "English"},
        {SystemLanguage::English, "English"},
        {SystemLanguage::Danish, "English"},
        {SystemLanguage::Unknown, "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::DeviceInfo::LanguageName(c.device));
        store().DeleteAll();
        device().SetLanguage(c.device);
        // The guard is still set from the previous case. Unless it is cleared, the call below
        // would do nothing and the emptied store would have no language.
        DataManager::ResetDataInitializeGuard();
        DataManager::DataInitialize();
        EXPECT_EQ(store().GetString("Language"), c.saved);
    }
}

TEST_F(DataInitializeTest, LanguageOfALaterLaunchIsLeftAlone) {
    Launch();
    // "Indian" is not a name the first run saves for any device language listed above, so a
    // rewrite from the device could not go unnoticed.
    store().SetString("Language", "Indian");
    device().SetLanguage(engine::SystemLanguage::German);
    Launch();
    EXPECT_EQ(store().GetString("Language"), "Indian");
}

TEST_F(DataInitializeTest, ResetTaskDataClearsTheThreeDailyTasks) {
    for (const char* key : {"ThougthNewLevel", "CompleteCombo", "Bonus3Times", "FeedFish", "DailyTaskBonus0",
                            "DailyTaskBonus1", "DailyTaskBonus2"})
        store().SetInt(key, 1);
    store().SetInt("TaskLevel", 1);
    DataManager::ResetTaskData();
    // The default of -1 tells a stored 0 from a missing key: the reset must write zeros, not
    // delete the keys.
    for (const char* key : {"ThougthNewLevel", "CompleteCombo", "Bonus3Times", "FeedFish", "DailyTaskBonus0",
                            "DailyTaskBonus1", "DailyTaskBonus2"})
        EXPECT_EQ(store().GetInt(key, -1), 0) << key;
    // `TaskLevel` belongs to the separate task counters, which this reset must leave as they were.
    EXPECT_EQ(store().GetInt("TaskLevel"), 1);
}

}  // namespace
