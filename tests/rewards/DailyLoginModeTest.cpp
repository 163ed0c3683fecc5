/*
 * Checks the daily login's rules through its single model: when a reward is due, which calendar
 * step a claim pays, and when the calendar may open by itself. Each test writes open levels, game
 * clock and saved moments, then asks the model, which answers from them at the time of the call. A
 * claim writes the claim day's midnight and the next step, while an automatic opening writes its
 * own exact moment under another key. The two moments are independent, but an automatic opening
 * also needs a reward to be due.
 */
#include "rewards/DailyLoginMode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/TickStamp.h"
#include "tests/rewards/GameClockFixture.h"

namespace {

class DailyLoginModeTest : public rewardstest::GameClockFixture {
protected:
    // Eight open levels is the lowest count that makes the model valid, so tests start from an
    // available reward with no claim saved.
    DailyLoginModeTest() {
        SetOpenLevels(8);
        SetGameNow(2024, 3, 5, 12);
    }

    static DailyLoginMode& Model() { return DailyLoginMode::Instance(); }
    // Writes a moment straight to the store, so that a test can place a claim or an opening on a
    // chosen day without moving the step.
    void SaveMoment(const char* key, std::int64_t ticks) { TickStamp::Write(harness.store(), key, ticks); }
};

struct WaitCase {
    const char* what;
    int openLevels;
    bool serverTime;
    std::optional<std::string> claimText;  // "daily_bonus_time" as saved; none = absent
    // Seconds until the next reward: 0 means due now, and -1 means there is no wait to show,
    // because the feature is unavailable or the saved moment is negative or on a later day.
    int wait;
};

// Days count, not 24-hour spans. A claim on 5 March is due again at 0:00 on 6 March, 12 h or 43200
// s after noon; a claim on 4 March fell due at 0:00 on 5 March, so its wait is 0.
TEST_F(DailyLoginModeTest, TheWaitRunsToTheMidnightAfterTheLastClaimsDay) {
    // The game clock stands at 5 March 2024, 12:00.
    const std::vector<WaitCase> cases = {
        {"never claimed", 8, true, std::nullopt, 0},
        {"unset", 8, true, "0", 0},
        {"seven open levels", 7, true, std::nullopt, -1},
        {"before the server time", 8, false, std::nullopt, -1},
        {"claimed today", 8, true, std::to_string(At(2024, 3, 5, 0)), 43200},
        {"claimed yesterday", 8, true, std::to_string(At(2024, 3, 4, 0)), 0},
        {"claimed a week ago", 8, true, std::to_string(At(2024, 2, 27, 0)), 0},
        {"claimed on a day ahead (clock set back)", 8, true, std::to_string(At(2024, 3, 6, 0)), -1},
        {"negative", 8, true, "-10", -1},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        harness.store().DeleteKey(DailyLoginMode::kBonusTimeKey);
        // Saved as raw text so that values such as "0" and "-10", which no claim would write, can
        // be tried.
        if (c.claimText) harness.store().SetString(DailyLoginMode::kBonusTimeKey, *c.claimText);
        SetOpenLevels(c.openLevels);
        Clock().isNetworkTimeReady = c.serverTime;
        EXPECT_EQ(Model().IsValid(), c.openLevels >= 8 && c.serverTime);
        EXPECT_EQ(Model().GetNextBonusTime(), c.wait);
    }
}

TEST_F(DailyLoginModeTest, UnavailableWithoutTheClockObject) {
    // Clock() dereferences the manager, so no clock helper may be called after this line.
    harness.scene().DestroyImmediate(Clock().gameObject());
    EXPECT_FALSE(Model().IsValid());
    EXPECT_EQ(Model().GetNextBonusTime(), -1);
    EXPECT_FALSE(Model().CanPopUp());
}

TEST_F(DailyLoginModeTest, AClaimStoresItsDaysMidnightAndMovesToTheNextStep) {
    // One minute before midnight shows that the late hour is dropped from the saved claim and that
    // the wait is only 60 s.
    SetGameNow(2024, 3, 5, 23, 59);
    ASSERT_EQ(Model().GetNextBonusTime(), 0);
    Model().SaveBonusTime();
    EXPECT_EQ(harness.store().GetString(DailyLoginMode::kBonusTimeKey), std::to_string(At(2024, 3, 5, 0)));
    EXPECT_EQ(Model().BonusIndex(), 1);
    EXPECT_EQ(Model().GetNextBonusTime(), 60) << "claimed at 23:59, due at midnight";

    // Two minutes after the first claim the reward is due again, since the date has changed. The
    // next wait is 86400 - 60 = 86340 s.
    SetGameNow(2024, 3, 6, 0, 1);
    EXPECT_EQ(Model().GetNextBonusTime(), 0);
    Model().SaveBonusTime();
    EXPECT_EQ(Model().GetNextBonusTime(), 86340) << "claimed at 00:01, waits 23 h 59 min";
    EXPECT_EQ(Model().BonusIndex(), 2);
}

TEST_F(DailyLoginModeTest, TheCalendarStepCyclesThroughSevenDaysAndMissedDaysKeepIt) {
    harness.store().SetInt(DailyLoginMode::kBonusIndexKey, 3);
    // With the clock at 5 March, a claim on 1 March leaves 2, 3 and 4 March missed; step 3 still
    // moves on to 4.
    SaveMoment(DailyLoginMode::kBonusTimeKey, At(2024, 3, 1, 0));
    Model().SaveBonusTime();
    EXPECT_EQ(Model().BonusIndex(), 4) << "three days away do not set the step back";

    // Step 6 is the last of the seven, counted from 0, so the claim wraps it to 0.
    harness.store().SetInt(DailyLoginMode::kBonusIndexKey, 6);
    SetGameNow(2024, 3, 6, 9);
    Model().SaveBonusTime();
    EXPECT_EQ(Model().BonusIndex(), 0);
}

TEST_F(DailyLoginModeTest, ADamagedStepCountsAsTheFirstAndAClaimMovesItToTheSecond) {
    struct Case {
        int saved, claimStep, next;
    };
    // Valid steps are 0 to 6. A value outside them, such as 7 or -3, is paid as step 0 and so
    // moves to 1. The clock stands still through these cases: SaveBonusTime moves the step without
    // asking whether a reward is due.
    for (const Case& c : {Case{0, 0, 1}, Case{6, 6, 0}, Case{7, 0, 1}, Case{9, 0, 1}, Case{-3, 0, 1}}) {
        SCOPED_TRACE(c.saved);
        harness.store().SetInt(DailyLoginMode::kBonusIndexKey, c.saved);
        EXPECT_EQ(Model().ClaimStep(), c.claimStep);
        Model().SaveBonusTime();
        EXPECT_EQ(Model().BonusIndex(), c.next);
    }
}

struct PopUpCase {
    const char* what;
    int openLevels;
    bool claimedToday;                       // else never claimed: due
    std::optional<double> poppedSecondsAgo;  // the last automatic opening; none = never
    bool canPopUp;
};

// The limit is inclusive: 43200 s after an opening the calendar may open again, 43199 s after it
// may not. An opening saved ahead of the clock also blocks it.
TEST_F(DailyLoginModeTest, TheCalendarOpensByItselfAtMostOnceInTwelveHoursWhileARewardIsDue) {
    const std::vector<PopUpCase> cases = {
        {"due, never opened", 8, false, std::nullopt, true},
        {"due, opened 12 h ago", 8, false, 43200, true},
        {"due, opened 12 h less a second ago", 8, false, 43199, false},
        {"due, opened a minute ago", 8, false, 60, false},
        {"due, last opening ahead of the clock", 8, false, -60, false},
        {"claimed today", 8, true, std::nullopt, false},
        {"seven open levels", 7, false, std::nullopt, false},
    };
    for (const PopUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        harness.store().DeleteKey(DailyLoginMode::kBonusTimeKey);
        harness.store().DeleteKey(DailyLoginMode::kPopUpTimeKey);
        SetOpenLevels(c.openLevels);
        if (c.claimedToday) SaveMoment(DailyLoginMode::kBonusTimeKey, At(2024, 3, 5, 0));
        // A negative age puts the opening in the future: -60 saves a moment one minute after the
        // game clock.
        if (c.poppedSecondsAgo)
            SaveMoment(DailyLoginMode::kPopUpTimeKey, GameNow() - Seconds(*c.poppedSecondsAgo));
        EXPECT_EQ(Model().CanPopUp(), c.canPopUp);
    }
}

TEST_F(DailyLoginModeTest, AClaimRightAfterAnAutomaticOpeningLeavesTheOpeningMoment) {
    ASSERT_TRUE(Model().CanPopUp());
    Model().SavePopUpTime();
    const std::string popped = harness.store().GetString(DailyLoginMode::kPopUpTimeKey);
    EXPECT_EQ(popped, std::to_string(GameNow()));
    EXPECT_FALSE(Model().CanPopUp());

    // Five seconds separate the claim from the opening, so a claim that wrote the opening's key
    // would change the text compared below.
    MoveGameClock(5);
    Model().SaveBonusTime();
    EXPECT_EQ(harness.store().GetString(DailyLoginMode::kPopUpTimeKey), popped);

    // Next day the reward is due again, and 12 h have passed since the opening at noon.
    SetGameNow(2024, 3, 6, 0, 0, 6);
    // From noon to 00:00:06 is 12 h and 6 s, so both the day change and the twelve-hour limit are
    // met.
    EXPECT_TRUE(Model().CanPopUp());
}

}  // namespace
