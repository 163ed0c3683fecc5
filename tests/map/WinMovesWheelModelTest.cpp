/*
 * Checks the 48-hour wait for a free spin and the choice between a free spin, a 70-coin spin and a
 * refusal. The tests put a stamp text, a gold balance and a hand-moved game clock in place, ask
 * the model, then read gold and stamp back. A free spin writes the current moment as the stamp and
 * leaves the gold; a paid one takes coins and leaves the stamp, so paying never restarts the wait.
 * The last test lets the running clock call the model's check and counts the events raised.
 */
#include "map/WinMovesWheelModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/DataManager.h"
#include "foundation/TickStamp.h"
#include "tests/rewards/GameClockFixture.h"

namespace {

using Payment = WinMovesWheelModel::SpinPayment;

class WinMovesWheelModelTest : public rewardstest::GameClockFixture {
protected:
    WinMovesWheelModelTest() {
        // The model is a shared instance, so the wait it last saw is reset. No wait that the check
        // passes on equals -1, which makes the first check of a test count as a change.
        Model().lastNextTime = -1;
        SetGameNow(2024, 6, 1, 9);
    }

    static WinMovesWheelModel& Model() { return WinMovesWheelModel::Instance(); }
    std::string SavedStamp() { return harness.store().GetString(WinMovesWheelModel::kSpinTimeKey); }
    void SetGold(int gold) { harness.store().SetInt("Gold", gold); }
};

struct WaitCase {
    const char* what;
    std::optional<std::string> savedText;  // written as is; empty optional = no key
    std::optional<double> secondsAgo;      // or a moment this far before the game clock's now
    // 0 means a free spin is due, a positive value is the seconds left, and -1 means the stamp is
    // not in the past.
    int wait;
};

TEST_F(WinMovesWheelModelTest, TheWaitRunsFortyEightHoursFromTheLastFreeSpin) {
    // 48 h is 172800 s, so a stamp one second old leaves 172799. A stamp of zero age gives -1, not
    // the full wait. Text that is no number reads as unset, while "-5" is read as a number and
    // gives -1.
    const std::vector<WaitCase> cases = {
        {"never spun", std::nullopt, std::nullopt, 0},
        {"unset", "0", std::nullopt, 0},
        {"damaged text reads as unset", "soon", std::nullopt, 0},
        {"a second ago", std::nullopt, 1, 172799},
        {"one second short of 48 h", std::nullopt, 172799, 1},
        {"exactly 48 h", std::nullopt, 172800, 0},
        {"long ago", std::nullopt, 500000, 0},
        {"at this very moment", std::nullopt, 0, -1},
        {"ahead of the game clock", std::nullopt, -3600, -1},
        {"negative", "-5", std::nullopt, -1},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows with neither text nor age need the key absent, not left over from the row before.
        harness.store().DeleteKey(WinMovesWheelModel::kSpinTimeKey);
        if (c.savedText) harness.store().SetString(WinMovesWheelModel::kSpinTimeKey, *c.savedText);
        if (c.secondsAgo)
            TickStamp::Write(harness.store(), WinMovesWheelModel::kSpinTimeKey,
                             GameNow() - Seconds(*c.secondsAgo));
        EXPECT_EQ(Model().GetNextSpinTime(), c.wait);
    }
}

TEST_F(WinMovesWheelModelTest, AvailableOnceTheServerTimeHasArrived) {
    SetOpenLevels(1);
    EXPECT_TRUE(Model().IsValid());
    Clock().isNetworkTimeReady = false;
    EXPECT_FALSE(Model().IsValid());
    // With the clock object gone, the validity check has to cope with a null time manager.
    harness.scene().DestroyImmediate(Clock().gameObject());
    EXPECT_EQ(TimeManager::Instance(), nullptr);
    EXPECT_FALSE(Model().IsValid());
}

// Free or paid is asked of the model at every spin: a free spin that lands on play-on (no redraw of
// the wheel follows) does not make the next spin free again.
TEST_F(WinMovesWheelModelTest, OneFreeSpinPerFortyEightHoursOfGameClockEveryOtherCostsSeventyCoins) {
    SetGold(200);
    EXPECT_EQ(Model().PaySpin(), Payment::Free);
    const std::string freeSpinMoment = std::to_string(GameNow());
    EXPECT_EQ(SavedStamp(), freeSpinMoment);
    EXPECT_EQ(DataManager::GetGoldCount(), 200);

    MoveGameClock(5);
    EXPECT_EQ(Model().PaySpin(), Payment::Paid);
    EXPECT_EQ(DataManager::GetGoldCount(), 130);
    EXPECT_EQ(SavedStamp(), freeSpinMoment);

    // 5 + 172794 = 172799 s since the free spin: one second short, so this spin still costs 70.
    // The next second makes it free.
    MoveGameClock(172794);
    EXPECT_EQ(Model().GetNextSpinTime(), 1);
    EXPECT_EQ(Model().PaySpin(), Payment::Paid);
    EXPECT_EQ(DataManager::GetGoldCount(), 60);
    EXPECT_EQ(SavedStamp(), freeSpinMoment);

    MoveGameClock(1);
    EXPECT_EQ(Model().PaySpin(), Payment::Free);
    EXPECT_EQ(DataManager::GetGoldCount(), 60);
    EXPECT_EQ(SavedStamp(), std::to_string(GameNow()));
}

TEST_F(WinMovesWheelModelTest, TheCooldownFollowsTheGameClockNotTheDeviceClock) {
    SetGold(100);
    ASSERT_EQ(Model().PaySpin(), Payment::Free);
    // Three days exceed the 48 hours, so a wait read from the device clock would have ended here.
    harness.MoveClock(3 * 86400.0);
    EXPECT_EQ(Model().PaySpin(), Payment::Paid);
    EXPECT_EQ(DataManager::GetGoldCount(), 30);
}

struct ShortCase {
    int gold;
    Payment payment;
    int goldAfter;
};

TEST_F(WinMovesWheelModelTest, APaidSpinIsRefusedWhenTheCoinsAreShort) {
    const std::vector<ShortCase> cases = {
        {0, Payment::NotEnoughCoins, 0},
        {69, Payment::NotEnoughCoins, 69},
        {70, Payment::Paid, 0},
        {71, Payment::Paid, 1},
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.gold);
        // A stamp one minute old keeps each row inside the wait, so the gold alone decides between
        // paid and refused.
        const std::string stamp = std::to_string(GameNow() - Seconds(60));
        harness.store().SetString(WinMovesWheelModel::kSpinTimeKey, stamp);
        SetGold(c.gold);
        EXPECT_EQ(Model().PaySpin(), c.payment);
        EXPECT_EQ(DataManager::GetGoldCount(), c.goldAfter);
        EXPECT_EQ(SavedStamp(), stamp);
    }
}

TEST_F(WinMovesWheelModelTest, AMomentAheadOfTheGameClockMakesEverySpinPaid) {
    SetGold(140);
    // A future stamp gives a wait of -1, which counts as not free. 140 coins cover two spins and
    // the third is refused.
    TickStamp::Write(harness.store(), WinMovesWheelModel::kSpinTimeKey, GameNow() + Seconds(600));
    EXPECT_EQ(Model().PaySpin(), Payment::Paid);
    EXPECT_EQ(Model().PaySpin(), Payment::Paid);
    EXPECT_EQ(Model().PaySpin(), Payment::NotEnoughCoins);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
}

// The game clock calls the check at each whole second of its running time.
TEST_F(WinMovesWheelModelTest, TheOneSecondCheckRaisesWhenTheWaitChanges) {
    SetOpenLevels(3);
    int raised = 0;
    auto subscription = WinMovesWheelModel::actioStatusChanged.Subscribe([&] { ++raised; });

    // The extra 0.005 s carries the run past the third whole second. The first check moves the
    // wait from -1 to 0 and raises; the other two see 0 again.
    harness.Advance(3.005);  // a free spin stands ready: the wait is 0 at every check
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Model().lastNextTime, 0);

    Model().SaveSpinTime();
    harness.Advance(3);  // now the wait counts down by a second at every check
    EXPECT_EQ(raised, 4);
    // The last of the three checks comes just under three seconds after the stamp, so the
    // tolerance covers the rounding.
    EXPECT_NEAR(Model().lastNextTime, 172798, 1);

    Clock().isNetworkTimeReady = false;
    harness.Advance(3);
    EXPECT_EQ(raised, 4);

    Clock().isNetworkTimeReady = true;
    TickStamp::Write(harness.store(), WinMovesWheelModel::kSpinTimeKey, GameNow() + Seconds(3600));
    harness.Advance(2);  // a wait of −1 is not passed on
    EXPECT_EQ(raised, 4);
}

}  // namespace
