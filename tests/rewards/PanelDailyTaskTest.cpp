/*
 * Checks the daily tasks at two levels: the counting, ready and reset rules through static calls
 * on the saved store, and then the panel that draws those values and pays for a finished task.
 * Both levels meet in the store, where a task has a counter under its counterKeys entry and a
 * collected flag under "DailyTaskBonus" plus its index. The writers raise the counters, the ready
 * check compares them with the targets 10, 15 and 3, and collecting sets the flag and puts the
 * counter back to 0. The date is compared at start-up, so a test that depends on it sets the clock
 * first and then calls Launch.
 */
#include "rewards/PanelDailyTask.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/PanelBonusGet.h"
#include "engine/android/RecordingAndroidSide.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "foundation/DataManager.h"
#include "tests/rewards/RewardPanelFixture.h"
#include "tests/support/GameHarness.h"

namespace {

class PanelDailyTaskTest : public ::testing::Test {
protected:
    // The guard is static and outlives a test, so it is cleared on both sides: here for this
    // test's own start, in the destructor for whichever test runs next. The harness member is
    // already built when this body runs.
    PanelDailyTaskTest() { DataManager::ResetDataInitializeGuard(); }
    ~PanelDailyTaskTest() override { DataManager::ResetDataInitializeGuard(); }

    engine::KeyValueStore& store() { return harness.store(); }

    // A start of the app: the store reopened from its file and the start-up set-up run once.
    void Launch() {
        harness.ReopenStore();
        // Without this a second Launch in the same test would find the set-up already done and
        // skip the date check.
        DataManager::ResetDataInitializeGuard();
        DataManager::DataInitialize();
    }

    // The panel's collect steps that touch the saved state.
    static void Collect(int index) {
        // Leaves the flag at 1 and the counter at 0, the pair that the checks after a collect
        // read.
        PanelDailyTask::SetTaskCollected(index);
        PanelDailyTask::ResetTaskCount(index);
    }

    testsupport::GameHarness harness;
};

TEST_F(PanelDailyTaskTest, TheDaysBestStreakIsStoredUpToItsFirstValueOfFifteenOrMore) {
    // Each call up to 15 beats the stored best and replaces it. Once 15 is stored, the calls with
    // 16 to 20 change nothing.
    for (int combo = 1; combo <= 20; ++combo) PanelDailyTask::CountCombo(combo);
    EXPECT_EQ(PanelDailyTask::GetTaskCount(1), 15);
    EXPECT_TRUE(PanelDailyTask::IsTaskReady(1));

    // Writing the key directly puts the best back below 15, so the writer accepts values again.
    // From 8, a 5 is ignored, 14 is stored, 22 is stored because 14 was still under 15, and 30 is
    // ignored because 22 is not.
    store().SetInt("CompleteCombo", 8);
    PanelDailyTask::CountCombo(5);
    EXPECT_EQ(PanelDailyTask::GetTaskCount(1), 8) << "a shorter streak leaves the best";
    PanelDailyTask::CountCombo(14);
    PanelDailyTask::CountCombo(22);
    EXPECT_EQ(PanelDailyTask::GetTaskCount(1), 22) << "a best of 14 still takes a jump past 15";
    PanelDailyTask::CountCombo(30);
    EXPECT_EQ(PanelDailyTask::GetTaskCount(1), 22);
}

TEST_F(PanelDailyTaskTest, BoostersUsedStopAtThreeAndAnyLowerValueIsStored) {
    // The fourth pass asks for 3 + 1 = 4 and the stored value stays at 3.
    for (int use = 0; use < 4; ++use) PanelDailyTask::SetBonus3Times(PanelDailyTask::Bonus3Times() + 1);
    EXPECT_EQ(PanelDailyTask::Bonus3Times(), 3);
    EXPECT_TRUE(PanelDailyTask::IsTaskReady(2));
    // Unlike the streak, this counter is not a running best: a smaller value replaces a larger
    // one, even from the full 3.
    PanelDailyTask::SetBonus3Times(1);
    EXPECT_EQ(PanelDailyTask::Bonus3Times(), 1);
}

// One row of the table below: count and collected are written to the store, ready is the expected
// answer.
struct ReadyCase {
    int task, count;
    bool collected, ready;
};

TEST_F(PanelDailyTaskTest, ATaskIsReadyAtItsTargetUntilCollected) {
    // Covers each task just under its target, exactly on it, and on or past it with the flag set.
    // In the last kind the flag outweighs the count, so {0, 10, true} is not ready although {0,
    // 10, false} is.
    const std::vector<ReadyCase> cases = {
        {0, 9, false, false},  {0, 10, false, true}, {0, 11, false, true}, {0, 10, true, false},
        {1, 14, false, false}, {1, 15, false, true}, {1, 20, true, false}, {2, 2, false, false},
        {2, 3, false, true},   {2, 3, true, false},
    };
    for (const ReadyCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "task " << c.task << " at " << c.count << ", collected " << c.collected);
        // Both keys are rewritten for each case, so nothing carries over from the row before.
        store().SetInt(PanelDailyTask::counterKeys[c.task], c.count);
        store().SetInt("DailyTaskBonus" + std::to_string(c.task), c.collected ? 1 : 0);
        EXPECT_EQ(PanelDailyTask::IsTaskReady(c.task), c.ready);
        EXPECT_EQ(PanelDailyTask::IsTaskCollected(c.task), c.collected);
    }
    // Indexes on either side of the valid range 0 to 2 give "not ready" and a count of 0.
    EXPECT_FALSE(PanelDailyTask::IsTaskReady(3));
    EXPECT_EQ(PanelDailyTask::GetTaskCount(-1), 0);
}

TEST_F(PanelDailyTaskTest, ACollectedTaskShowsZeroAndItsWritersStopForTheDay) {
    // Brings the three tasks exactly to their targets, 10 wins, a streak of 15 and 3 boosters,
    // which the ASSERT in the loop needs.
    for (int win = 0; win < 10; ++win) PanelDailyTask::CountLevelComplete();
    PanelDailyTask::CountCombo(15);
    for (int use = 0; use < 3; ++use) PanelDailyTask::SetBonus3Times(PanelDailyTask::Bonus3Times() + 1);

    for (int task = 0; task < PanelDailyTask::kTaskCount; ++task) {
        SCOPED_TRACE(task);
        ASSERT_TRUE(PanelDailyTask::IsTaskReady(task));
        Collect(task);
        EXPECT_EQ(store().GetInt("DailyTaskBonus" + std::to_string(task)), 1);
        EXPECT_EQ(PanelDailyTask::GetTaskCount(task), 0);
        EXPECT_FALSE(PanelDailyTask::IsTaskReady(task));
    }

    // The counters are at 0 now, so a streak of 30 or one more booster would show up at once if
    // the writers looked at the count alone. The collected flag is what holds them back.
    EXPECT_FALSE(PanelDailyTask::CountLevelComplete());
    PanelDailyTask::CountCombo(30);
    PanelDailyTask::SetBonus3Times(PanelDailyTask::Bonus3Times() + 1);
    for (int task = 0; task < PanelDailyTask::kTaskCount; ++task)
        EXPECT_EQ(PanelDailyTask::GetTaskCount(task), 0) << task;
}

struct ResetCase {
    const char* what;
    int year, month, day;  // the next start; the last one was on 5 March 2024
    bool reset;
};

// The counters follow the device clock's date and go back to 0 only when the game starts.
TEST_F(PanelDailyTaskTest, TheTasksStartAgainWhenTheGameStartsOnAnotherDate) {
    // 2024 is a leap year, so 5 March is day 31 + 29 + 5 = 65, and 6 March 2025 is day 31 + 28 + 6
    // = 65 as well. A comparison by day of the year alone would miss that row, and one by day and
    // month alone would miss the last. The row with the clock set back shows that an earlier date
    // resets too.
    const std::vector<ResetCase> cases = {
        {"same day", 2024, 3, 5, false},
        {"next day", 2024, 3, 6, true},
        {"clock set back a day", 2024, 3, 4, true},
        {"same day of the year, a year later", 2025, 3, 6, true},  // day 65 of 2025
        {"same date, a year later", 2025, 3, 5, true},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with an empty store and a first start on 5 March, so the second start
        // has exactly one earlier date to compare with.
        store().DeleteAll();
        harness.SetNow(2024, 3, 5, 9);
        Launch();
        PanelDailyTask::CountLevelComplete();
        PanelDailyTask::CountCombo(7);
        PanelDailyTask::SetBonus3Times(3);
        // Set after the booster count, because the writer of a collected task no longer stores
        // anything.
        store().SetInt("DailyTaskBonus2", 1);

        harness.SetNow(c.year, c.month, c.day, 10);
        Launch();
        EXPECT_EQ(PanelDailyTask::GetTaskCount(0), c.reset ? 0 : 1);
        EXPECT_EQ(PanelDailyTask::GetTaskCount(1), c.reset ? 0 : 7);
        EXPECT_EQ(PanelDailyTask::Bonus3Times(), c.reset ? 0 : 3);
        EXPECT_EQ(PanelDailyTask::IsTaskCollected(2), !c.reset);
    }
}

// An hour after 23:50 it is 00:50 on 6 March, yet the streak of 11 is measured against yesterday's
// 9 and stored over it. The next start sees the new date and clears it.
TEST_F(PanelDailyTaskTest, AGameLeftRunningPastMidnightKeepsYesterdaysCounters) {
    harness.SetNow(2024, 3, 5, 23, 50);
    Launch();
    PanelDailyTask::CountCombo(9);
    harness.MoveClock(3600);
    PanelDailyTask::CountCombo(11);
    EXPECT_EQ(PanelDailyTask::GetTaskCount(1), 11);
    Launch();
    EXPECT_EQ(PanelDailyTask::GetTaskCount(1), 0);
}

// ---- The panel ----

class PanelDailyTaskPanelTest : public rewardstest::RewardPanelFixture {
protected:
    // Tests call this again after changing the store and expect the rows to be drawn afresh from
    // it.
    PanelDailyTask* Open() {
        panels->EnterPanel(PanelType::DailyTask);
        return Panel<PanelDailyTask>(PanelType::DailyTask);
    }
    // Goes past the writers, so it can also set up states they refuse, such as a collected task
    // with a full counter. Call it before Open, which draws the rows.
    void SetTask(int task, int count, bool collected) {
        store().SetInt(PanelDailyTask::counterKeys[task], count);
        store().SetInt("DailyTaskBonus" + std::to_string(task), collected ? 1 : 0);
    }
    std::vector<engine::AndroidCall> Rewards() { return harness.android().CallsTo("onReward"); }
};

// The first fields are the state put in the store, those from text on are what the row must show
// for it.
struct RowCase {
    const char* what;
    int task, count;
    bool collected;
    const char* text;
    float fill;
    bool buttonShown, buttonEnabled, mark;
};

TEST_F(PanelDailyTaskPanelTest, EachRowShowsItsCountBarAndButtonOrCheckMark) {
    // The bar is count / target held at 1, so 3 of 10 fills 0.3 and 11 of 10 fills 1, while the
    // text keeps the real count, "11/10". The check mark needs both the flag and a full counter: a
    // collected task already back at 0 shows a disabled button and no mark.
    const std::vector<RowCase> cases = {
        {"counting", 0, 3, false, "3/10", 0.3f, true, false, false},
        {"ready", 0, 10, false, "10/10", 1, true, true, false},
        {"past the target from the map", 0, 11, false, "11/10", 1, true, true, false},
        {"at the target, collected", 1, 15, true, "15/15", 1, false, false, true},
        {"collected and set back to 0", 2, 0, true, "0/3", 0, true, false, false},
        {"streak of 20 in one go", 1, 20, false, "20/15", 1, true, true, false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetTask(c.task, c.count, c.collected);
        PanelDailyTask* p = Open();
        const auto k = static_cast<size_t>(c.task);
        EXPECT_EQ(p->sliderText[k]->text(), c.text);
        EXPECT_FLOAT_EQ(p->sliderImage[k]->fillAmount(), c.fill);
        engine::Button* button = p->collectButton[k];
        EXPECT_EQ(button->gameObject()->activeSelf(), c.buttonShown);
        EXPECT_EQ(button->enabled(), c.buttonEnabled);
        const engine::Image* picture = button->GetComponent<engine::Image>();
        EXPECT_EQ(picture->color(), c.buttonEnabled ? engine::Color::White() : p->materialGray);
        EXPECT_EQ(picture->gray(), !c.buttonEnabled) << "a button that cannot be pressed looks grey";
        EXPECT_EQ(p->mark[k]->activeSelf(), c.mark);
    }
}

TEST_F(PanelDailyTaskPanelTest, CollectingPaysTenCoinsThroughTheRewardPanelAndEndsTheTaskForTheDay) {
    for (int combo = 1; combo <= 15; ++combo) PanelDailyTask::CountCombo(combo);
    PanelDailyTask* p = Open();
    const int gold = DataManager::GetGoldCount();
    harness.audio().Clear();
    // Both recordings are emptied so that the checks below see just what the tap causes.
    harness.android().Clear();

    p->collectButton[1]->Click();
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().front(), "Sound/gold_coin_collect");
    EXPECT_EQ(DataManager::GetGoldCount(), gold + 10);
    auto* reward = TopAs<PanelBonusGet>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->singleGoldText->text(), "10");
    // Two reports in this order: the coins themselves, then the task by its index.
    const std::vector<engine::AndroidCall> expected = {
        {"onReward", {std::string("coin"), 10}},
        {"onReward", {std::string("daily_coin_1"), 10}},
    };
    EXPECT_EQ(Rewards(), expected);
    EXPECT_TRUE(p->mark[1]->activeSelf()) << "drawn before the counter goes back to 0";
    EXPECT_FALSE(p->collectButton[1]->gameObject()->activeSelf());
    EXPECT_EQ(PanelDailyTask::GetTaskCount(1), 0);
    EXPECT_TRUE(PanelDailyTask::IsTaskCollected(1));

    harness.Advance(2.5);
    EXPECT_EQ(Top(), p) << "the coins close by themselves, the task panel stays";
    p->Exit();
    EXPECT_EQ(Top(), nullptr);
    harness.Advance(1);

    // The task is collected, so this streak is not stored and the reopened row reads 0. The old
    // pointer p still serves because entering the panel again shows the same object.
    PanelDailyTask::CountCombo(20);
    Open();
    EXPECT_EQ(p->sliderText[1]->text(), "0/15");
    EXPECT_TRUE(p->collectButton[1]->gameObject()->activeSelf());
    EXPECT_FALSE(p->collectButton[1]->enabled());
    EXPECT_FALSE(p->mark[1]->activeSelf());
}

TEST_F(PanelDailyTaskPanelTest, EachTaskSetsItsOwnCounterBackAndReportsItsIndex) {
    for (int task = 0; task < PanelDailyTask::kTaskCount; ++task) {
        SCOPED_TRACE(task);
        SetTask(task, PanelDailyTask::targets[task], false);
        PanelDailyTask* p = Open();
        harness.android().Clear();
        p->Collect(task);
        // The last report is the one that names the task, as the plain "coin" report comes before
        // it.
        EXPECT_EQ(Rewards().back(),
                  (engine::AndroidCall{"onReward", {"daily_coin_" + std::to_string(task), 10}}));
        EXPECT_EQ(PanelDailyTask::GetTaskCount(task), 0);
        for (int other = 0; other < PanelDailyTask::kTaskCount; ++other) {
            if (other == task) continue;
            EXPECT_FALSE(PanelDailyTask::IsTaskCollected(other)) << other;
        }
        // Clears the flag so that the next round's check of the other tasks does not trip over
        // this one. The 3 seconds after it let the coin panel close before the next Open.
        store().SetInt("DailyTaskBonus" + std::to_string(task), 0);
        harness.Advance(3);
    }
}

TEST_F(PanelDailyTaskPanelTest, AGreyButtonCannotBePressed) {
    SetTask(0, 9, false);
    PanelDailyTask* p = Open();
    const int gold = DataManager::GetGoldCount();
    // Goes through the button and not through Collect, since the disabled button is what stops the
    // tap.
    p->collectButton[0]->Click();
    EXPECT_EQ(DataManager::GetGoldCount(), gold);
    EXPECT_EQ(Top(), p);
}

TEST_F(PanelDailyTaskPanelTest, ClosingTheCoinsEarlyLeavesTheTaskPanelOpenWhenTheirTimerEnds) {
    SetTask(2, 3, false);
    PanelDailyTask* p = Open();
    p->Collect(2);
    // The coin panel is closed by hand after 1 second, and the 2 seconds that follow run past the
    // moment it would have closed by itself. If that timer closed whatever was on top, the task
    // panel would disappear here.
    harness.Advance(1);
    harness.PressBack();
    EXPECT_EQ(Top(), p);
    harness.Advance(2);
    EXPECT_EQ(Top(), p);
}

}  // namespace
