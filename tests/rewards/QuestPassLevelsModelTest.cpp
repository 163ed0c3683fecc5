/*
 * Drives the daily level count and its collected mark with a game clock that the tests set by
 * hand. Wins enter through PanelDailyTask, which raises the model's count and task 0's counter
 * together, and the checks read both counters and the raw day stamps in the store. IndexLevels is
 * more than a getter: when the stored stamp is not today's, it resets the count to 0 and stamps
 * today's midnight. Tests that write a count therefore read it first, and tests that want the
 * untouched state go to the store directly.
 */
#include "rewards/QuestPassLevelsModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/TickStamp.h"
#include "rewards/PanelDailyTask.h"
#include "tests/rewards/GameClockFixture.h"

namespace {

class QuestPassLevelsModelTest : public rewardstest::GameClockFixture {
protected:
    QuestPassLevelsModelTest() { SetGameNow(2024, 3, 5, 12); }

    static QuestPassLevelsModel& Model() { return QuestPassLevelsModel::Instance(); }
    std::string Saved(const char* key) { return harness.store().GetString(key); }
};

TEST_F(QuestPassLevelsModelTest, FirstReadStampsTodayAsTheCountsDay) {
    // Asked before anything reads the count, so no stamp exists yet. IndexLevels then writes both
    // keys, which turns the later IsSameDay true.
    EXPECT_FALSE(Model().IsSameDay());
    EXPECT_EQ(Model().IndexLevels(), 0);
    EXPECT_EQ(Saved(QuestPassLevelsModel::kDayKey), std::to_string(At(2024, 3, 5, 0)));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(harness.store().GetInt(QuestPassLevelsModel::kCountKey, -1), 0);
    EXPECT_TRUE(Model().IsSameDay());
    EXPECT_FALSE(Model().IsCollected());
}

TEST_F(QuestPassLevelsModelTest, TenLevelCompletesReachTheTargetAndAnEleventhDoesNotCount) {
    for (int win = 1; win <= 10; ++win) EXPECT_TRUE(PanelDailyTask::CountLevelComplete()) << win;
    EXPECT_EQ(Model().IndexLevels(), 10);
    EXPECT_EQ(PanelDailyTask::GetTaskCount(0), 10);
    EXPECT_FALSE(PanelDailyTask::CountLevelComplete());
    EXPECT_EQ(Model().IndexLevels(), 10);
    EXPECT_EQ(PanelDailyTask::GetTaskCount(0), 10);
}

TEST_F(QuestPassLevelsModelTest, LevelCompletesStopCountingOnceTheFirstDailyTaskIsCollected) {
    for (int win = 0; win < 3; ++win) PanelDailyTask::CountLevelComplete();
    // The count is only 3 here, so the refusal that follows comes from this flag and not from the
    // target of 10.
    harness.store().SetInt("DailyTaskBonus0", 1);
    EXPECT_FALSE(PanelDailyTask::CountLevelComplete());
    EXPECT_EQ(Model().IndexLevels(), 3);
    EXPECT_EQ(PanelDailyTask::GetTaskCount(0), 3);
}

TEST_F(QuestPassLevelsModelTest, TheMapCountsEveryNewlyPassedLevelBeyondTheTarget) {
    for (int win = 0; win < 10; ++win) PanelDailyTask::CountLevelComplete();
    harness.store().SetInt("DailyTaskBonus0", 1);
    // Both stops of CountLevelComplete are in force here, ten reached and the bonus taken, yet
    // this path still raises both counters to 11.
    PanelDailyTask::CountMapLevelPassed();
    EXPECT_EQ(Model().IndexLevels(), 11);
    EXPECT_EQ(PanelDailyTask::GetTaskCount(0), 11);
}

TEST_F(QuestPassLevelsModelTest, TheCountAndTheCollectionEndAtTheGameClocksMidnight) {
    for (int win = 0; win < 10; ++win) PanelDailyTask::CountLevelComplete();
    Model().SetCollected();
    EXPECT_EQ(Saved(QuestPassLevelsModel::kCollectDayKey), std::to_string(At(2024, 3, 5, 0)));
    EXPECT_TRUE(Model().IsCollected());

    SetGameNow(2024, 3, 5, 23, 59, 59);
    EXPECT_EQ(Model().IndexLevels(), 10);
    EXPECT_TRUE(Model().IsCollected());

    // One second moves the clock to 00:00:00 on 6 March. IsCollected is asked before IndexLevels,
    // so the collection is seen to lapse by its own stamp, without the count being renewed first.
    MoveGameClock(1);
    EXPECT_FALSE(Model().IsCollected());
    EXPECT_EQ(Model().IndexLevels(), 0);
    EXPECT_EQ(Saved(QuestPassLevelsModel::kDayKey), std::to_string(At(2024, 3, 6, 0)));
    // The daily task's counter belongs to the device clock's day and is reset only at start-up.
    EXPECT_EQ(PanelDailyTask::GetTaskCount(0), 10);
}

TEST_F(QuestPassLevelsModelTest, NothingRenewsWhileNobodyReadsTheCount) {
    Model().IndexLevels();
    Model().SetIndexLevels(4);
    SetGameNow(2024, 3, 7, 9);
    EXPECT_EQ(harness.store().GetInt(QuestPassLevelsModel::kCountKey), 4);
    Model().SetIndexLevels(5);  // a write alone does not renew the day
    EXPECT_EQ(Saved(QuestPassLevelsModel::kDayKey), std::to_string(At(2024, 3, 5, 0)));
    // The stamp is two days old, so this read drops the 5 written just before it. A writer that
    // skips the read loses its value this way.
    EXPECT_EQ(Model().IndexLevels(), 0);
}

TEST_F(QuestPassLevelsModelTest, TheDayFollowsTheServerTimeWhenItMovesTheGameClockToAnotherDate) {
    Model().IndexLevels();
    Model().SetIndexLevels(6);
    EXPECT_EQ(Model().IndexLevels(), 6);
    harness.MoveClock(-86400);  // the device clock alone changes nothing
    EXPECT_EQ(Model().IndexLevels(), 6);
    // An offset saved at an earlier start carries the server time over unchanged.
    TimeManager::SetPhoneTimeNetTimeDelta(1);
    ASSERT_TRUE(Clock().ParseTime("2024-03-06 08:00:00*0*x*0"));
    // With the offset of 1 second in place, the parsed 08:00:00 reads as 08:00:01.
    EXPECT_EQ(GameNow(), At(2024, 3, 6, 8, 0, 1));
    EXPECT_EQ(Model().IndexLevels(), 0);
    EXPECT_EQ(Saved(QuestPassLevelsModel::kDayKey), std::to_string(At(2024, 3, 6, 0)));
}

struct StampCase {
    const char* what;
    // No value means the key is deleted, which is a different case from a stored empty string.
    std::optional<std::string> text;
    bool today;
};

TEST_F(QuestPassLevelsModelTest, AStampCountsAsTodayWithinADayOfTodaysMidnightOrAheadOfIt) {
    // A stamp is today's when today's midnight minus the stamp is under 86400 seconds. Yesterday's
    // midnight gives exactly 86400 and fails, one second later gives 86399 and passes, and
    // tomorrow's gives -86400 and passes too.
    const std::vector<StampCase> cases = {
        {"absent", std::nullopt, false},
        {"empty", "", false},
        {"unset", "0", false},
        {"damaged", "yesterday", false},
        {"today's midnight", std::to_string(At(2024, 3, 5, 0)), true},
        {"yesterday's midnight", std::to_string(At(2024, 3, 4, 0)), false},
        {"a second after yesterday's midnight", std::to_string(At(2024, 3, 4, 0, 0, 1)), true},
        {"tomorrow (clock set back)", std::to_string(At(2024, 3, 6, 0)), true},
    };
    for (const StampCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : {QuestPassLevelsModel::kDayKey, QuestPassLevelsModel::kCollectDayKey}) {
            // Clears what the previous case left, otherwise the absent case would test an old
            // stamp.
            harness.store().DeleteKey(key);
            if (c.text) harness.store().SetString(key, *c.text);
        }
        EXPECT_EQ(Model().IsSameDay(), c.today);
        EXPECT_EQ(Model().IsCollected(), c.today);
    }
}

TEST_F(QuestPassLevelsModelTest, TheTimeLeftRunsToTheNextMidnightOfTheGameClock) {
    EXPECT_EQ(Model().GetDailyLeftTime(), 43200);
    // Half a second is left, and the fraction is cut off instead of rounded up.
    SetGameNow(At(2024, 3, 5, 23, 59, 59) + Seconds(0.5));
    EXPECT_EQ(Model().GetDailyLeftTime(), 0);
    SetGameNow(2024, 3, 6, 0);
    // Midnight itself belongs to the new day, so the result jumps from 0 to a full 86400.
    EXPECT_EQ(Model().GetDailyLeftTime(), 86400);
}

}  // namespace
