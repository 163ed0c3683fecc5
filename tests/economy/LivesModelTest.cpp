/*
 * Plays the refill, spending and saving of lives against two separate measures of time. Tick sends
 * the one-second calls that drive the refill during a run, while MoveClock shifts the device
 * clock, which counts for unlimited periods and for the catch-up when a model is made. A restart
 * is played by preparing the store, moving the clock and calling Launch, in that order, since the
 * catch-up happens on creation. The model is a static instance, so tests take the new reference
 * that Launch returns. Stamps are kept in clock ticks, but passedSeconds in whole seconds, with -1
 * for an idle refill.
 */
#include "economy/LivesModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/util/LocalClock.h"
#include "foundation/TickStamp.h"
#include "tests/support/GameHarness.h"

namespace {

// Stamps are compared in ticks, so a number of seconds is multiplied by this before it is added to
// one.
constexpr std::int64_t kSecond = engine::LocalClock::TicksPerSecond;
constexpr int kPeriod = LivesModel::kRefillSeconds;

class LivesModelTest : public ::testing::Test {
protected:
    // The instance outlives a test, so it is dropped on both sides. The harness member already
    // exists here, and still exists in TearDown, so a model made during the test works on this
    // test's store.
    void SetUp() override { LivesModel::ResetInstance(); }
    void TearDown() override { LivesModel::ResetInstance(); }

    static std::int64_t Now() { return testsupport::GameHarness::clock().NowTicks(); }

    // The next start of the app: the store is reopened from its file and the model made anew.
    LivesModel& Launch() {
        // The store is reopened before the new instance is made, so the model starts from what
        // reached the file and not from values held in memory.
        harness.ReopenStore();
        LivesModel::ResetInstance();
        return LivesModel::Instance();
    }

    // A save left by an earlier run: `lives` of `maxLives`, the refill period started at `stamp`.
    void SaveLives(int lives, int maxLives, std::int64_t stamp) {
        // Writes the keys directly, past any model that exists, so the values are meant to be
        // picked up by a following Launch.
        harness.store().SetInt(LivesModel::kCurrentLivesKey, lives);
        harness.store().SetInt(LivesModel::kMaxLivesKey, maxLives);
        TickStamp::Write(harness.store(), LivesModel::kLastUsedTimeKey, stamp);
    }

    // A stamp that was never written and one that was cleared both read as "0", the mark of no
    // running period.
    std::string SavedStamp() { return harness.store().GetString(LivesModel::kLastUsedTimeKey, "0"); }

    // Sends the calls without moving the device clock, so Now() stays the same however many
    // seconds are ticked.
    static void Tick(LivesModel& lives, int seconds) {
        for (int i = 0; i < seconds; ++i) lives.TimePassOneSeconds();
    }

    testsupport::GameHarness harness;
};

TEST_F(LivesModelTest, FirstStartIsFullWithTheClockIdle) {
    LivesModel& lives = LivesModel::Instance();
    EXPECT_EQ(lives.MaxLives(), 5);
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(lives.passedSeconds, -1);
    // The default of -1 tells a missing key from a saved one: a first start must write both values
    // itself.
    EXPECT_EQ(harness.store().GetInt(LivesModel::kMaxLivesKey, -1), 5);
    EXPECT_EQ(harness.store().GetInt(LivesModel::kCurrentLivesKey, -1), 5);
    EXPECT_EQ(SavedStamp(), "0");
    // More than two periods of ticks, which must not lift the count above the maximum while the
    // clock is idle.
    Tick(lives, 4000);
    EXPECT_EQ(lives.CurrentLives(), 5);
}

TEST_F(LivesModelTest, TakenLivesComeBackOnePerPeriodOfTicks) {
    LivesModel& lives = LivesModel::Instance();
    // Read before the first life is taken, because that is the moment the refill period starts
    // from.
    const std::int64_t taken = Now();
    ASSERT_TRUE(lives.SubtracALife());
    ASSERT_TRUE(lives.SubtracALife());
    // The second life leaves the running clock and its stamp alone.
    EXPECT_EQ(lives.CurrentLives(), 3);
    EXPECT_EQ(lives.passedSeconds, 0);
    EXPECT_EQ(lives.GetLivesLastUsedTime(), taken);

    // Stops one tick before the period is full, so the next single tick shows the exact moment the
    // life returns.
    Tick(lives, kPeriod - 1);
    EXPECT_EQ(lives.CurrentLives(), 3);
    Tick(lives, 1);
    EXPECT_EQ(lives.CurrentLives(), 4);
    EXPECT_EQ(lives.passedSeconds, 0);
    // The stamp moves on by one period from its old value. It is not set to Now(), which has not
    // moved since `taken`.
    EXPECT_EQ(lives.GetLivesLastUsedTime(), taken + kPeriod * kSecond);

    Tick(lives, kPeriod);
    EXPECT_EQ(lives.CurrentLives(), 5);
    // The life that reaches the maximum also ends the period: the seconds go to -1 and the stamp
    // is cleared.
    EXPECT_EQ(lives.passedSeconds, -1);
    EXPECT_EQ(SavedStamp(), "0");
    EXPECT_EQ(harness.store().GetInt(LivesModel::kCurrentLivesKey), 5);
}

// One restart: the saved lives, the time away and the state expected after the catch-up. For 2 of
// 5 lives and 4000 s away, 4000 = 2 * 1800 + 400, so two lives return, 400 s of the next period
// have passed, and the stamp moves on by 3600 s.
struct CatchUpCase {
    const char* name;
    int lives;
    int maxLives;
    double elapsedSeconds;
    int expectedLives;
    int expectedPassed;
    int expectedStampSeconds;  // after the old stamp; -1 for cleared
};

class LivesCatchUpTest : public LivesModelTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(LivesCatchUpTest, CreationCatchesUpWithTheTimeSinceTheStamp) {
    const CatchUpCase& c = GetParam();
    const std::int64_t stamp = Now();
    SaveLives(c.lives, c.maxLives, stamp);
    // Moved after the save and before Launch, so the model meets the whole gap at once on
    // creation, with no ticks in between.
    harness.MoveClock(c.elapsedSeconds);
    LivesModel& lives = Launch();
    EXPECT_EQ(lives.CurrentLives(), c.expectedLives);
    EXPECT_EQ(lives.passedSeconds, c.expectedPassed);
    if (c.expectedStampSeconds < 0)
        EXPECT_EQ(SavedStamp(), "0");
    else
        EXPECT_EQ(lives.GetLivesLastUsedTime(), stamp + c.expectedStampSeconds * kSecond);
    // The caught-up count must be saved along with the moved stamp; a new stamp beside the old
    // count would lose the returned lives at the next start.
    EXPECT_EQ(harness.store().GetInt(LivesModel::kCurrentLivesKey, -1), c.expectedLives);
}

// The cases sit on the edges. 1799 s brings nothing and 1800 s brings exactly one life; half a
// second is cut to 0 passed seconds. Three days hold 144 periods, but the count stops at the
// maximum of 8 and the clock goes idle.
INSTANTIATE_TEST_SUITE_P(Restarts, LivesCatchUpTest,
                         ::testing::Values(CatchUpCase{"TwoPeriodsAndABit", 2, 5, 4000, 4, 400, 3600},
                                           CatchUpCase{"OneSecondShort", 2, 5, 1799, 2, 1799, 0},
                                           CatchUpCase{"ExactlyOnePeriod", 0, 5, 1800, 1, 0, 1800},
                                           CatchUpCase{"MorePeriodsThanMissing", 4, 5, 3600, 5, -1, -1},
                                           CatchUpCase{"DaysLater", 0, 8, 3 * 86400, 8, -1, -1},
                                           CatchUpCase{"HalfASecondAfter", 3, 5, 0.5, 3, 0, 0},
                                           CatchUpCase{"AtTheStamp", 3, 5, 0, 3, 0, 0}),
                         [](const ::testing::TestParamInfo<CatchUpCase>& info) { return info.param.name; });

TEST_F(LivesModelTest, CaughtUpClockGoesOnWithTheTicks) {
    const std::int64_t stamp = Now();
    SaveLives(2, 5, stamp);
    harness.MoveClock(4000);
    LivesModel& lives = Launch();
    ASSERT_EQ(lives.CurrentLives(), 4);
    // 400 s of the period were already used at the restart, so 1400 ticks are left: 1399 bring
    // nothing and the next one brings the life.
    Tick(lives, 1399);
    EXPECT_EQ(lives.CurrentLives(), 4);
    Tick(lives, 1);
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(SavedStamp(), "0");
    EXPECT_EQ(lives.passedSeconds, -1);

    // One second short at the restart: the next tick brings the life.
    SaveLives(2, 5, Now());
    harness.MoveClock(1799);
    LivesModel& again = Launch();
    // 1799 s from the catch-up and this one tick make a full period, so the two ways of counting
    // join without losing a second.
    again.TimePassOneSeconds();
    EXPECT_EQ(again.CurrentLives(), 3);
}

TEST_F(LivesModelTest, ClockSetBackBeforeTheStampRestartsThePeriodFromNow) {
    // The player had no life left and set the device clock back: the refill must not stop for good.
    const std::int64_t stamp = Now();
    SaveLives(0, 5, stamp);
    harness.MoveClock(-2 * 3600);
    LivesModel& lives = Launch();
    EXPECT_EQ(lives.CurrentLives(), 0);
    EXPECT_EQ(lives.passedSeconds, 0);
    // A stamp in the future would give a negative elapsed time, so the period starts over at the
    // new clock time, two hours before the old stamp.
    EXPECT_EQ(lives.GetLivesLastUsedTime(), Now());

    Tick(lives, kPeriod);
    EXPECT_EQ(lives.CurrentLives(), 1);
    EXPECT_EQ(lives.GetLivesLastUsedTime(), stamp - 2 * 3600 * kSecond + kPeriod * kSecond);

    // The next start counts from the restarted period, not from the stamp the clock stood before.
    harness.MoveClock(2 * kPeriod + 60);
    LivesModel& later = Launch();
    EXPECT_EQ(later.CurrentLives(), 2);
    EXPECT_EQ(later.passedSeconds, 60);
}

TEST_F(LivesModelTest, ClockSetBackWithFullLivesLeavesTheClockIdle) {
    // Full lives with a running stamp (a raised maximum leaves it): nothing to refill, so the clock
    // idles and the next life taken starts its own period.
    const std::int64_t stamp = Now();
    SaveLives(6, 6, stamp);
    harness.MoveClock(-600);
    LivesModel& lives = Launch();
    EXPECT_EQ(lives.CurrentLives(), 6);
    EXPECT_EQ(lives.passedSeconds, -1);
    // The old stamp stays in the store here, unlike when a refill reaches the maximum. An idle
    // clock therefore shows in passedSeconds and not by the stamp alone.
    EXPECT_EQ(lives.GetLivesLastUsedTime(), stamp);

    ASSERT_TRUE(lives.SubtracALife());
    // Taking a life from the full count overwrites the leftover stamp, so the new period owes
    // nothing to the old one.
    EXPECT_EQ(lives.GetLivesLastUsedTime(), Now());
    Tick(lives, kPeriod);
    EXPECT_EQ(lives.CurrentLives(), 6);
}

TEST_F(LivesModelTest, TheRefillCountsTicksNotTheDeviceClock) {
    LivesModel& lives = LivesModel::Instance();
    ASSERT_TRUE(lives.SubtracALife());
    // The clock jumping either way during the run changes nothing until the next start.
    harness.MoveClock(-5000);
    Tick(lives, kPeriod - 1);
    EXPECT_EQ(lives.CurrentLives(), 4);
    harness.MoveClock(+20000);
    Tick(lives, 1);
    EXPECT_EQ(lives.CurrentLives(), 5);
}

TEST_F(LivesModelTest, NoLifeIsTakenWithoutLivesOrDuringAnUnlimitedPeriod) {
    LivesModel& lives = LivesModel::Instance();
    // Setting the count directly does not start the refill: the clock stays idle below the
    // maximum, and the refused take leaves it so.
    lives.SetCurrentLives(0);
    EXPECT_FALSE(lives.SubtracALife());
    EXPECT_EQ(lives.CurrentLives(), 0);
    EXPECT_EQ(lives.passedSeconds, -1);
    EXPECT_EQ(SavedStamp(), "0");

    lives.SetCurrentLives(3);
    lives.AddUnlimitedLivesTime(60);
    EXPECT_FALSE(lives.SubtracALife());
    EXPECT_EQ(lives.CurrentLives(), 3);

    // Exactly 60 s later the period is over: the time left is 0 at the end itself, and lives are
    // taken again.
    harness.MoveClock(60);
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 0);
    EXPECT_TRUE(lives.SubtracALife());
    EXPECT_EQ(lives.CurrentLives(), 2);
}

TEST_F(LivesModelTest, AddedLivesStopAtTheMaximumAndIdleTheClock) {
    LivesModel& lives = LivesModel::Instance();
    ASSERT_TRUE(lives.SubtracALife());
    Tick(lives, 100);
    // 4 + 3 would be 7, so the count is cut to 5. The 100 s already waited are dropped with the
    // period.
    lives.AddLives(3);
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(lives.passedSeconds, -1);
    EXPECT_EQ(SavedStamp(), "0");

    ASSERT_TRUE(lives.SubtracALife());
    ASSERT_TRUE(lives.SubtracALife());
    // 3 + 1 stays below the maximum, so the running period goes on and its clock is not idled.
    lives.AddLives(1);
    EXPECT_EQ(lives.CurrentLives(), 4);
    EXPECT_EQ(lives.passedSeconds, 0);
}

TEST_F(LivesModelTest, TheMaximumRisesToEightAndSurvivesARestart) {
    LivesModel& lives = LivesModel::Instance();
    // Starts from 4 of 5 to show that a raise fills the lives: adding one life for each of the two
    // raises would give 6, not the 7 expected.
    ASSERT_TRUE(lives.SubtracALife());
    lives.AddMaxLives();
    lives.AddMaxLives();
    EXPECT_EQ(lives.MaxLives(), 7);
    EXPECT_EQ(lives.CurrentLives(), 7);
    lives.AddMaxLives();
    EXPECT_EQ(lives.MaxLives(), 8);
    EXPECT_EQ(lives.CurrentLives(), 8);
    // At the limit of 8 a further raise changes neither the maximum nor its saved value.
    lives.AddMaxLives();
    EXPECT_EQ(lives.MaxLives(), lives.maxLivesLimited);
    EXPECT_EQ(harness.store().GetInt(LivesModel::kMaxLivesKey), 8);

    LivesModel& later = Launch();
    EXPECT_EQ(later.MaxLives(), 8);
    EXPECT_EQ(later.CurrentLives(), 8);
}

TEST_F(LivesModelTest, UnlimitedPeriodsAddUpAndFollowTheDeviceClockAcrossRestarts) {
    LivesModel& lives = LivesModel::Instance();
    const std::int64_t start = Now();
    lives.AddUnlimitedLivesTime(86400);
    // A grant during a running period is added to its end, not counted from now, so two days in a
    // row give 2 * 86400 = 172800 s.
    lives.AddUnlimitedLivesTime(86400);
    EXPECT_EQ(lives.GetUnlimitedEndTime(), start + 172800 * kSecond);
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 172800);

    harness.MoveClock(1000);
    LivesModel& later = Launch();
    EXPECT_EQ(later.GetUnlimitedLeftTime(), 171800);
    // Measured against the device clock: setting it back lengthens what is left.
    harness.MoveClock(-3000);
    EXPECT_EQ(later.GetUnlimitedLeftTime(), 174800);

    // A grant after the period ran out counts from the grant.
    harness.MoveClock(200000);
    // The clock is now 198000 s after the start and the end lies at 172800 s, so the difference is
    // negative; it must read as 0.
    EXPECT_EQ(later.GetUnlimitedLeftTime(), 0);
    later.AddUnlimitedLivesTime(900);
    EXPECT_EQ(later.GetUnlimitedEndTime(), Now() + 900 * kSecond);
}

TEST_F(LivesModelTest, LessThanASecondOfUnlimitedLivesReadsAsNone) {
    LivesModel& lives = LivesModel::Instance();
    lives.AddUnlimitedLivesTime(10);
    harness.MoveClock(9.5);
    // The half second left is cut to 0 whole seconds. Taking a life follows the same rounding, so
    // it succeeds slightly before the stored end time.
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 0);
    EXPECT_TRUE(lives.SubtracALife());
}

TEST_F(LivesModelTest, BonusLivesAreASeparateStockKeptAcrossRestarts) {
    LivesModel& lives = LivesModel::Instance();
    EXPECT_EQ(lives.BonusLives(), 0);
    lives.SetBonusLives(3);
    // The life comes out of the ordinary count, 5 to 4, and leaves the bonus stock at 3.
    ASSERT_TRUE(lives.SubtracALife());

    LivesModel& later = Launch();
    EXPECT_EQ(later.BonusLives(), 3);
    EXPECT_EQ(later.CurrentLives(), 4);
    // They never fill the count by themselves.
    later.AddLives(1);
    EXPECT_EQ(later.BonusLives(), 3);
}

TEST_F(LivesModelTest, ADamagedStampFromLongAgoFillsTheLives) {
    // A stamp near the start of the calendar: the catch-up must not overflow.
    SaveLives(1, 5, 5);
    LivesModel& lives = Launch();
    // Four lives are missing, so the catch-up adds four however many periods have gone by, then
    // idles the clock and clears the stamp.
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(lives.passedSeconds, -1);
    EXPECT_EQ(SavedStamp(), "0");
}

}  // namespace

namespace {

// A damaged save never shows negative lives or more lives than the maximum allows.
TEST_F(LivesModelTest, DamagedSavedLivesReadInsideTheirRanges) {
    // The maximum is settled first and then limits the lives: 99 of 6 becomes 6, not 8. A maximum
    // of -1 falls back to 5, one above the limit is cut to 8, and negative lives become 0.
    const struct {
        int savedLives;
        int savedMax;
        int lives;
        int max;
    } cases[] = {
        {-1, -1, 0, 5},
        {3, 2147483647, 3, 8},
        {99, 6, 6, 6},
        {-40, 5, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.savedLives) + " of " + std::to_string(c.savedMax));
        // Stamped with the present time, so the catch-up has nothing to add and the lives read
        // back show the range check alone.
        SaveLives(c.savedLives, c.savedMax, Now());
        LivesModel& lives = Launch();
        EXPECT_EQ(lives.MaxLives(), c.max);
        EXPECT_EQ(lives.CurrentLives(), c.lives);
    }
}

}  // namespace
