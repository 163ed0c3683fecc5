/*
 * Checks the jackpot's saved state through its single model: free drops, refill cycle, board
 * state, last landing, like meter and previous winner. Values go through the key-value store, and
 * several tests reopen it to prove that they were saved. Two clocks are in play: the refill cycle
 * runs on the game clock, moved with SetGameNow and MoveGameClock, while the like cooldown and the
 * winner's line run on the device clock, moved with SetNow and MoveClock. Moving the wrong one
 * leaves a countdown unchanged.
 */
#include "rewards/JackpotModle.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/rewards/GameClockFixture.h"

namespace {

class JackpotModleTest : public rewardstest::GameClockFixture {
protected:
    static JackpotModle& Model() { return JackpotModle::Instance(); }
    // Asks the harness at each call, so no reference to a store is kept across ReopenStore.
    engine::KeyValueStore& Store() { return harness.store(); }
};

TEST_F(JackpotModleTest, BelowTenOpenLevelsTheJackpotIsUnavailableAndGivesNothing) {
    SetOpenLevels(9);
    EXPECT_FALSE(Model().IsValid());
    EXPECT_EQ(Model().GetNextJackpotTime(), -1);
    EXPECT_EQ(Model().GetFreeCount(), 0);
    // The gift's mark stays unset, so the gift is still owed when the player reaches ten levels.
    EXPECT_FALSE(Store().HasKey("FirstPlayJackpot"));
}

TEST_F(JackpotModleTest, TheOpeningGiftIsGivenOnceWithoutTheEvent) {
    Store().SetInt("JackpotFreeTimes", 1);
    SetOpenLevels(10);
    int raised = 0;
    auto subscription = Model().OnChangeFreeTimes.Subscribe([&] { ++raised; });
    // IsValid is more than a query: its first success at ten levels raises the drops from 1 to 3
    // and marks the gift as given with -1. The second call and the one after reopening must leave
    // the count at 3.
    EXPECT_TRUE(Model().IsValid());
    EXPECT_TRUE(Model().IsValid());
    harness.ReopenStore();
    EXPECT_TRUE(Model().IsValid());
    EXPECT_EQ(Model().GetFreeCount(), 3);
    EXPECT_EQ(Store().GetInt("FirstPlayJackpot"), -1);
    EXPECT_EQ(raised, 0);
}

struct FreeCountCase {
    int start;
    int change;
    int stored;
};

class JackpotFreeCountTest : public JackpotModleTest, public ::testing::WithParamInterface<FreeCountCase> {};

// The result is cut off at zero: 1 - 5 stores 0. The event runs once even when the count stays the
// same, as with 0 - 1, so listeners can't take it as proof of a change.
TEST_P(JackpotFreeCountTest, TheCountNeverGoesBelowZeroAndTheEventAlwaysRuns) {
    const FreeCountCase c = GetParam();
    Store().SetInt("JackpotFreeTimes", c.start);
    int raised = 0;
    auto subscription = Model().OnChangeFreeTimes.Subscribe([&] { ++raised; });
    Model().ChangeFreeCount(c.change);
    EXPECT_EQ(Model().GetFreeCount(), c.stored);
    EXPECT_EQ(raised, 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, JackpotFreeCountTest,
                         ::testing::Values(FreeCountCase{0, -1, 0}, FreeCountCase{2, -1, 1},
                                           FreeCountCase{1, -5, 0}, FreeCountCase{0, 1, 1},
                                           FreeCountCase{3, 2, 5}));

TEST_F(JackpotModleTest, DropCountAddsAndFallsBackToZero) {
    Model().SetJackpotDropCount(3);
    EXPECT_EQ(Model().GetJackpotDropCount(), 3);
    // Taking 5 from 3 would give -2; the count stops at 0.
    Model().SetJackpotDropCount(-5);
    EXPECT_EQ(Model().GetJackpotDropCount(), 0);
}

TEST_F(JackpotModleTest, TheRefillCountdownRunsFortyEightHoursOnTheGameClock) {
    SetOpenLevels(10);
    SetGameNow(2025, 6, 1, 8, 0, 0);
    EXPECT_EQ(Model().GetNextJackpotTime(), 0);  // no cycle yet: a check is due
    // Stamps the start of a cycle with the current game time.
    Model().ChangeJackpotTime();
    EXPECT_EQ(Store().GetString("Jackpot_leftTime"), std::to_string(GameNow()));
    EXPECT_EQ(Model().GetNextJackpotTime(), -1);  // not later than the stamp
    // The fraction is dropped from the time passed, not from the time left: 1.5 s counts as 1, and
    // 172800 - 1 = 172799.
    MoveGameClock(1.5);
    EXPECT_EQ(Model().GetNextJackpotTime(), 172799);  // the fraction of a second is dropped
    // Now 169201.5 s have passed, counted as 169201, which leaves 3599. One more hour goes beyond
    // the 48 h, and from there the answer stays 0 however long the player is away.
    MoveGameClock(47 * 3600.0);
    EXPECT_EQ(Model().GetNextJackpotTime(), 3599);
    MoveGameClock(3600);
    EXPECT_EQ(Model().GetNextJackpotTime(), 0);
    MoveGameClock(1000 * 3600.0);
    EXPECT_EQ(Model().GetNextJackpotTime(), 0);
}

TEST_F(JackpotModleTest, AGameClockSetBackBeforeTheStampShowsNoCountdown) {
    SetOpenLevels(10);
    SetGameNow(2025, 6, 1, 8, 0, 0);
    Model().ChangeJackpotTime();
    // An hour before the stamp gives -1, as at the stamp itself. Moving on 3601 s lands one second
    // after it, and the normal countdown resumes without a new stamp.
    MoveGameClock(-3600);
    EXPECT_EQ(Model().GetNextJackpotTime(), -1);
    MoveGameClock(3601);
    EXPECT_EQ(Model().GetNextJackpotTime(), 172799);
}

TEST_F(JackpotModleTest, AnUnreadableOrNegativeStampIsHandled) {
    SetOpenLevels(10);
    // A negative number can be read but is no usable stamp, so it gives -1 rather than the 0 of a
    // missing one.
    Store().SetString("Jackpot_leftTime", "-5");
    EXPECT_EQ(Model().GetNextJackpotTime(), -1);
    // Damaged text counts as no cycle yet, so the next refresh starts one.
    Store().SetString("Jackpot_leftTime", "12ab");
    EXPECT_EQ(Model().GetNextJackpotTime(), 0);
}

TEST_F(JackpotModleTest, SettingTheBoardStateRaisesTheEventAfterStoring) {
    JackpotType seen = JackpotType::End;
    // The handler reads the state back through the model instead of noting that it ran, so an
    // event raised before storing would leave the old value in seen.
    auto subscription = Model().OnChnageJackpotType.Subscribe([&] { seen = Model().GetJackpotType(); });
    Model().SetJackpotType(JackpotType::Playing);
    EXPECT_EQ(seen, JackpotType::Playing);
    Model().SetJackpotType(JackpotType::End);
    EXPECT_EQ(seen, JackpotType::End);
}

TEST_F(JackpotModleTest, TheLastLandingIsSaved) {
    EXPECT_EQ(Model().GetJackpotBonusType(), BonusType::Null);
    Model().ChangeJackpotBonusType(BonusType::Legendary);
    // Reopening makes the next read come from what was saved.
    harness.ReopenStore();
    EXPECT_EQ(Model().GetJackpotBonusType(), BonusType::Legendary);
}

// Five is the ceiling: 4 + 1 reaches it, and 5 + 3 stays there.
TEST_F(JackpotModleTest, TheLikeMeterStopsAtFive) {
    Model().SetJackpotGoodCount(4);
    Model().ChangeJackpotGoodCount(1);
    EXPECT_EQ(Model().GetJackpotGoodCount(), 5);
    Model().ChangeJackpotGoodCount(3);
    EXPECT_EQ(Model().GetJackpotGoodCount(), 5);
}

TEST_F(JackpotModleTest, TheLikeCooldownRunsOnTheDeviceClock) {
    EXPECT_EQ(Model().GetJackpotGoodTime(), 0);  // nothing saved: over
    harness.SetNow(2025, 6, 1, 10, 20, 30);
    Model().ChangeJacpotGoodTime(3);
    // This key takes the whole wait on top of the clock's seconds: 30 + 10800 = 10830. The 10
    // hours and 20 minutes of the time of day are not in it.
    EXPECT_EQ(Store().GetInt("JackpotGoodTimeSecond"), 30 + 3 * 3600);
    EXPECT_EQ(Model().GetJackpotGoodTime(), 3 * 3600);
    harness.MoveClock(2 * 3600 + 59 * 60);
    EXPECT_EQ(Model().GetJackpotGoodTime(), 60);
    // Long after the end the result is below zero, not held at 0, so callers must treat 0 and less
    // as over.
    harness.MoveClock(24 * 3600.0);
    EXPECT_LT(Model().GetJackpotGoodTime(), 0);
}

// A like at 23:00 with a wait of 5 h ends at 04:00 on 1 January. At 03:00 that leaves 3600 s, and
// one second past the end gives -1, so the change of day, month and year must not upset the sum.
TEST_F(JackpotModleTest, ALikeLateOnNewYearsEveEndsItsCooldownInTheNewYear) {
    harness.SetNow(2024, 12, 31, 23, 0, 0);
    Model().ChangeJacpotGoodTime(5);
    harness.SetNow(2025, 1, 1, 3, 0, 0);
    EXPECT_EQ(Model().GetJackpotGoodTime(), 3600);
    harness.SetNow(2025, 1, 1, 4, 0, 1);
    EXPECT_EQ(Model().GetJackpotGoodTime(), -1);
}

TEST_F(JackpotModleTest, ThePreviousWinnerIsSaved) {
    // With nothing saved the icon is -1, the name empty and the flag false.
    EXPECT_EQ(Model().GetJackpotWinnerIcon(), -1);
    EXPECT_EQ(Model().GetJackpotWinnerName(), "");
    EXPECT_FALSE(Model().GetChangeInformation());
    Model().ChangeJackpotPreviousWinner(4, "Nora");
    Model().ChangeInformation(true);
    harness.ReopenStore();
    EXPECT_EQ(Model().GetJackpotWinnerIcon(), 4);
    EXPECT_EQ(Model().GetJackpotWinnerName(), "Nora");
    EXPECT_TRUE(Model().GetChangeInformation());
    Model().ChangeInformation(false);
    EXPECT_FALSE(Model().GetChangeInformation());
}

struct WinnerTimeCase {
    int hour, minute;
    const char* text;
};

class JackpotWinnerTimeTest : public JackpotModleTest,
                              public ::testing::WithParamInterface<WinnerTimeCase> {};

TEST_P(JackpotWinnerTimeTest, TheWinnerLineCountsMinutesThenHours) {
    // Chosen at 10:02 with 3 minutes taken off.
    Store().SetInt("JackpotWinnerTimeHour", 10);
    // The minute may be negative, since 2 - 3 = -1 is kept without borrowing from the hour. At
    // 10:30 the gap is 30 + 1 = 31 minutes; at 10:59 it is 60, which turns to hours. At 12:40 it
    // is 161 minutes, cut to 2 whole hours.
    Store().SetInt("JackpotWinnerTimeMinute", -1);
    const WinnerTimeCase c = GetParam();
    harness.SetNow(2025, 6, 1, c.hour, c.minute, 0);
    EXPECT_EQ(Model().GetJackpotWinnerTime(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Times, JackpotWinnerTimeTest,
                         ::testing::Values(WinnerTimeCase{10, 30, "31 min ago"},
                                           WinnerTimeCase{10, 58, "59 min ago"},
                                           WinnerTimeCase{10, 59, "1 hour ago"},
                                           WinnerTimeCase{12, 40, "2 hour ago"}));

TEST_F(JackpotModleTest, WithNoWinnerTimeSavedTheLineReadsOneMinuteAgo) {
    EXPECT_EQ(Model().GetJackpotWinnerTime(), "1 min ago");
}

TEST_F(JackpotModleTest, TheWinnerTimeIsOneToFourMinutesBeforeNow) {
    harness.SetNow(2025, 6, 1, 10, 2, 0);
    // The minutes taken off vary between calls, so many rounds are run to try the whole range.
    // From 10:02, taking off 1 to 4 gives 1 down to -2, and the hour stays 10 even when the minute
    // is negative.
    for (int i = 0; i < 40; ++i) {
        Model().SetJackpotWinnerTime();
        EXPECT_EQ(Store().GetInt("JackpotWinnerTimeHour"), 10);
        const int minute = Store().GetInt("JackpotWinnerTimeMinute");
        EXPECT_GE(minute, -2);
        EXPECT_LE(minute, 1);
    }
}

}  // namespace
