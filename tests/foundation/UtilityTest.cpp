/*
 * Checks duration texts and saved time stamps. The formatting tests run one table of durations
 * through four formatters, with no clock or store involved. The time tests freeze the process-wide
 * device clock and put an in-memory store behind the preferences, then save a stamp and move the
 * clock around it. Since clock and preferences outlive a test, the fixture has to release both
 * again.
 */
#include "foundation/Utility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"

namespace {

using engine::LocalClock;

// One duration and the exact text expected from each formatter, in the order the loop below calls
// them. Trailing spaces are part of the text.
struct FormatCase {
    double seconds;
    const char* watch;
    const char* full;
    const char* shortText;
    const char* sting;
};

// The watch text never rolls hours into days: 40 days 3 hours is 40 * 24 + 3 = 963 hours. The full
// text skips units that are zero but keeps the seconds. The short text drops hours and days, so
// 3600 reads "00". The last text stops after two units: 3661 gives "1h 01m " and leaves its second
// out.
TEST(UtilityFormatTest, DurationsAsText) {
    const std::vector<FormatCase> cases = {
        {0, "00:00:00", "0s ", "00", "00s"},
        {5, "00:00:05", "5s ", "05", "05s"},
        {59, "00:00:59", "59s ", "59", "59s"},
        {59.4, "00:00:59", "59s ", "59", "59s"},
        {59.9999, "00:01:00", "1m 0s ", "01:00", "01m 00s"},  // to the millisecond first
        {65, "00:01:05", "1m 5s ", "01:05", "01m 05s"},
        {125, "00:02:05", "2m 5s ", "02:05", "02m 05s"},
        {600, "00:10:00", "10m 0s ", "10:00", "10m 00s"},
        {1800, "00:30:00", "30m 0s ", "30:00", "30m 00s"},
        {3599, "00:59:59", "59m 59s ", "59:59", "59m 59s"},
        {3600, "01:00:00", "1h 0s ", "00", "1h 00s"},
        {3605, "01:00:05", "1h 5s ", "05", "1h 05s"},
        {3661, "01:01:01", "1h 1m 1s ", "01:01", "1h 01m "},
        {3725, "01:02:05", "1h 2m 5s ", "02:05", "1h 02m "},
        {86399, "23:59:59", "23h 59m 59s ", "59:59", "23h 59m "},
        {86400, "24:00:00", "1d 0s ", "00", "1d 00s"},
        {86401, "24:00:01", "1d 1s ", "01", "1d 01s"},
        {90000, "25:00:00", "1d 1h 0s ", "00", "1d 1h "},
        {90061, "25:01:01", "1d 1h 1m 1s ", "01:01", "1d 1h "},
        {30 * 86400 + 59, "720:00:59", "30d 59s ", "59", "30d 59s"},
        // From 31 days on the days keep counting instead of starting again at 0.
        {31 * 86400, "744:00:00", "31d 0s ", "00", "31d 00s"},
        {40 * 86400 + 3 * 3600 + 7, "963:00:07", "40d 3h 7s ", "07", "40d 3h "},
        {400 * 86400 + 61, "9600:01:01", "400d 1m 1s ", "01:01", "400d 01m "},
        // Below 0 (a countdown just run out) reads as 0.
        {-5, "00:00:00", "0s ", "00", "00s"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s");
        EXPECT_EQ(Utility::GetWatchString(c.seconds), c.watch);
        EXPECT_EQ(Utility::GetFullTimeSting(c.seconds), c.full);
        EXPECT_EQ(Utility::GetTimeShortSting(c.seconds), c.shortText);
        EXPECT_EQ(Utility::GetTimeSting(c.seconds), c.sting);
    }
}

// A float has no exact 1799.6, but the fraction is cut off, leaving 1799 = 29 * 60 + 59. 604800 is
// exact as a float, and gives 7 * 24 = 168 hours.
TEST(UtilityFormatTest, TakesTheFloatsCountdownsPassIn) {
    EXPECT_EQ(Utility::GetTimeShortSting(1799.6f), "29:59");
    EXPECT_EQ(Utility::GetWatchString(static_cast<float>(7 * 86400)), "168:00:00");
}

class UtilityTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The preferences get a bare pointer while the fixture keeps ownership, so TearDown must
        // detach it before the store member is destroyed.
        engine::Preferences::SetStore(store.get());
        clock().SetFixed(LocalClock::FromCivil(2024, 2, 28, 23, 59, 0)->ticks);
    }
    void TearDown() override {
        clock().UseSystemTime();
        engine::Preferences::SetStore(nullptr);
    }
    static LocalClock& clock() { return engine::DeviceInfo::Default().Clock(); }
    // A moment relative to the clock as it stands at the call; later clock moves don't shift it. A
    // second is 1e7 ticks, so 90.7 becomes 907,000,000.
    static engine::LocalTime InSeconds(double seconds) {
        return LocalClock::FromTicks(clock().NowTicks() + static_cast<std::int64_t>(seconds * 1e7));
    }

    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
};

TEST_F(UtilityTimeTest, SavedMomentAgainstAClockMovedForwardsAndBackwards) {
    const engine::LocalTime moment = InSeconds(90.7);
    Utility::SaveTime("stamp", moment);
    EXPECT_EQ(store->GetString("stamp"), std::to_string(moment.ticks));
    EXPECT_EQ(Utility::GetTime("stamp"), moment.ticks);
    EXPECT_EQ(Utility::GetLeftTime("stamp"), 90);
    EXPECT_EQ(Utility::GetPassedTime("stamp"), 0);

    // The moment was 90.7 s ahead, so it now lies 9.3 s back. Whole seconds are reported, and the
    // side that doesn't apply reads 0 instead of going negative.
    clock().Advance(100);  // across midnight into leap day
    EXPECT_EQ(Utility::GetLeftTime("stamp"), 0);
    EXPECT_EQ(Utility::GetPassedTime("stamp"), 9);

    // The net move is now -100 s, which puts the moment 190.7 s ahead again.
    clock().Advance(-200);  // the player sets the device clock back
    EXPECT_EQ(Utility::GetLeftTime("stamp"), 190);
    EXPECT_EQ(Utility::GetPassedTime("stamp"), 0);

    clock().Advance(48 * 3600);
    // 172800 - 100 - 90.7 = 172609.3, cut to 172609; subtracting 91 instead of 90.7 gives that
    // whole number.
    EXPECT_EQ(Utility::GetPassedTime("stamp"), 48 * 3600 - 100 - 91);
}

// A stamp of 0 must also give 0 passed seconds; measured from tick 0, the passed time would be
// enormous.
TEST_F(UtilityTimeTest, UnsetOrDamagedStampsReadAsZero) {
    store->SetString("zero", "0");
    store->SetString("empty", "");
    store->SetString("text", "yesterday");
    store->SetString("negative", "-50000000");
    store->SetInt("wrong_kind", 5);
    for (const char* key : {"absent", "zero", "empty", "text", "negative", "wrong_kind"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Utility::GetTime(key), 0);
        EXPECT_EQ(Utility::GetLeftTime(key), 0);
        EXPECT_EQ(Utility::GetPassedTime(key), 0);
    }
}

}  // namespace
