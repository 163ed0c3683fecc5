// Every feature timed by the device or the game clock against a clock that jumps: forward by a day
// and by a year, back by an hour and by a day. After a claim and the jump, no wait is negative or
// longer than the feature's period plus the time the clock went back, a reward that has come due is
// paid once, and nothing earned is taken back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/LivesModel.h"
#include "economy/TimerGiftIcon.h"
#include "foundation/DataManager.h"
#include "map/WinMovesWheelModel.h"
#include "rewards/DailyBoosterWheelModel.h"
#include "rewards/DailyLoginMode.h"
#include "rewards/DailyLoginModel.h"
#include "rewards/JackpotModle.h"
#include "rewards/QuestPassLevelsModel.h"
#include "tests/rewards/GameClockFixture.h"

namespace {

constexpr int kDay = 86400;

struct Jump {
    const char* name;
    double seconds;
};
const Jump kJumps[] = {{"a day forward", kDay}, {"a year forward", 365.0 * kDay}, {"an hour back", -3600},
                       {"a day back", -kDay}};

// A cooldown feature: Claim starts its wait, Wait is 0 when a claim is due, the seconds left
// otherwise, or -1 while it cannot say (its stamp lies ahead of a clock moved back).
struct Cooldown {
    const char* name;
    std::function<void()> claim;
    std::function<int()> wait;
    int period;
};

class ClockJumpTest : public rewardstest::GameClockFixture {
protected:
    ClockJumpTest() { SetOpenLevels(200); }

    // Both clocks move together, as when the player sets the phone's date.
    void MoveClocks(double seconds) {
        harness.clock().Advance(seconds);
        MoveGameClock(seconds);
    }
};

TEST_F(ClockJumpTest, CooldownsNeitherGoNegativeNorRunForeverAndPayOnce) {
    const std::vector<Cooldown> cooldowns = {
        {"daily login", [] { DailyLoginMode::Instance().SaveBonusTime(); },
         [] { return DailyLoginMode::Instance().GetNextBonusTime(); }, kDay},
        {"map daily login", [] { DailyLoginModel::Instance().SaveBonusTime(); },
         [] { return DailyLoginModel::Instance().GetNextBonusTime(); }, kDay},
        {"daily booster wheel", [] { DailyBoosterWheelModel::Instance().SaveSpinTime(); },
         [] { return DailyBoosterWheelModel::Instance().GetNextSpinTime(); }, kDay},
        {"win-moves wheel", [] { WinMovesWheelModel::Instance().SaveSpinTime(); },
         [] { return WinMovesWheelModel::Instance().GetNextSpinTime(); }, WinMovesWheelModel::kFreeSpinSeconds},
        {"jackpot refill", [] { JackpotModle::Instance().ChangeJackpotTime(); },
         [] { return JackpotModle::Instance().GetNextJackpotTime(); }, JackpotModle::kRefillSeconds},
    };
    for (const Cooldown& feature : cooldowns) {
        for (const Jump& jump : kJumps) {
            SCOPED_TRACE(std::string(feature.name) + ", " + jump.name);
            SetGameNow(2024, 3, 5, 12, 0, 0);
            harness.SetNow(2024, 3, 5, 12, 0, 0);
            harness.store().DeleteAll();
            SetOpenLevels(200);
            feature.claim();
            ASSERT_NE(feature.wait(), 0) << "a claim starts the wait";
            MoveClocks(jump.seconds);
            const int wait = feature.wait();
            EXPECT_GE(wait, -1);
            EXPECT_LE(wait, feature.period + (jump.seconds < 0 ? -jump.seconds : 0));
            if (wait == 0) {
                feature.claim();
                EXPECT_NE(feature.wait(), 0) << "a reward that came due is paid once";
            }
            // However the clock stands, the wait ends within one period of clock time.
            MoveClocks(feature.period + (jump.seconds < 0 ? -jump.seconds : 0) + 1);
            EXPECT_EQ(feature.wait(), 0);
        }
    }
}

// Windows and productions that run on the device clock: the time left never exceeds what was set
// plus the time the clock went back, and never drops below zero.
TEST_F(ClockJumpTest, WindowsAndProductionsStayWithinTheirLength) {
    struct Countdown {
        const char* name;
        std::function<void()> start;
        std::function<int()> left;
        int length;
    };
    const std::vector<Countdown> countdowns = {
        {"a timed gift pack's window", [] { TimerGiftIcon::SetTimerPackTime(GiftType::StarterPack, 60); },
         [] { return TimerGiftIcon::GetTimerPackTime(GiftType::StarterPack); }, 3600},
        {"an animal's production", [] { DataManager::ResetAnimalTime(1, 0); },
         [] { return std::max(0, kDay - DataManager::GetAnimalSeconds(1, 0)); }, kDay},
    };
    for (const Countdown& feature : countdowns) {
        for (const Jump& jump : kJumps) {
            SCOPED_TRACE(std::string(feature.name) + ", " + jump.name);
            harness.SetNow(2024, 3, 5, 12, 0, 0);
            harness.store().DeleteAll();
            feature.start();
            ASSERT_EQ(feature.left(), feature.length);
            MoveClocks(jump.seconds);
            const int left = feature.left();
            EXPECT_GE(left, 0);
            EXPECT_LE(left, feature.length + (jump.seconds < 0 ? -jump.seconds : 0));
        }
    }
}

TEST_F(ClockJumpTest, LivesAndUnlimitedLivesKeepWhatWasEarned) {
    for (const Jump& jump : kJumps) {
        SCOPED_TRACE(jump.name);
        harness.SetNow(2024, 3, 5, 12, 0, 0);
        harness.store().DeleteAll();
        LivesModel::ResetInstance();
        LivesModel& lives = LivesModel::Instance();
        lives.SetCurrentLives(lives.MaxLives());
        ASSERT_TRUE(lives.SubtracALife());
        ASSERT_TRUE(lives.SubtracALife());
        const int before = lives.CurrentLives();
        lives.AddUnlimitedLivesTime(3600);
        MoveClocks(jump.seconds);
        for (int i = 0; i < 3; ++i) lives.TimePassOneSeconds();
        EXPECT_GE(lives.CurrentLives(), before) << "a clock moved back takes no life";
        EXPECT_LE(lives.CurrentLives(), lives.MaxLives());
        const int unlimited = lives.GetUnlimitedLeftTime();
        EXPECT_GE(unlimited, 0);
        EXPECT_LE(unlimited, 3600 + (jump.seconds < 0 ? -jump.seconds : 0));
        // A restart on the moved clock reads the same.
        LivesModel::ResetInstance();
        EXPECT_GE(LivesModel::Instance().CurrentLives(), before);
        EXPECT_GE(LivesModel::Instance().GetUnlimitedLeftTime(), 0);
    }
    LivesModel::ResetInstance();
}

TEST_F(ClockJumpTest, TheDailyQuestsDayEndsWithinADay) {
    for (const Jump& jump : kJumps) {
        SCOPED_TRACE(jump.name);
        SetGameNow(2024, 3, 5, 12, 0, 0);
        harness.SetNow(2024, 3, 5, 12, 0, 0);
        QuestPassLevelsModel& quest = QuestPassLevelsModel::Instance();
        quest.SetCollected();
        MoveClocks(jump.seconds);
        const int left = quest.GetDailyLeftTime();
        EXPECT_GE(left, 0);
        EXPECT_LE(left, kDay);
    }
}

}  // namespace
