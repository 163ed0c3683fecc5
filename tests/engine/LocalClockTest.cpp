/*
 * Checks the conversion between calendar dates and tick counts, the refusal of impossible dates,
 * and a clock that can be pinned to a moment, shifted and returned to system time. Ticks start at
 * 0 on midnight of 1 January of year 1 and run at 864000000000 a day, so 10000000 a second. The
 * expected moments are mostly built through At, so an error in the civil conversion would upset
 * the clock tests too. The system clock test depends on the real time and the local time zone, and
 * so compares within a tolerance.
 */
#include "engine/util/LocalClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <ostream>

namespace engine {

// Readable failures instead of a byte dump.
void PrintTo(const LocalTime& t, std::ostream* out) {
    *out << t.year << '-' << t.month << '-' << t.day << ' ' << t.hour << ':' << t.minute << ':' << t.second
         << '.' << t.millisecond << " (" << t.ticks << ")";
}

}  // namespace engine

namespace {

using engine::LocalClock;
using engine::LocalTime;

LocalTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0) {
    const std::optional<LocalTime> time =
        LocalClock::FromCivil(year, month, day, hour, minute, second, millisecond);
    // A refused date is a non-fatal failure here, and the default LocalTime stands in for it, so
    // the calling test runs on without reading an empty optional.
    EXPECT_TRUE(time) << year << "-" << month << "-" << day;
    return time.value_or(LocalTime{});
}

// Tick counts computed independently (days between the dates times 864000000000).
TEST(LocalClockTest, ConvertsDatesToTicksAndBack) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        std::int64_t ticks;
        int dayOfWeek;
        int dayOfYear;
    };
    // In dayOfWeek Monday is 1 and Saturday 6 (1 January 2000 was a Saturday). dayOfYear starts at
    // 1, so 29 February is 31 + 29 = 60.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, 4, 1},
        {1999, 12, 31, 23, 59, 59, 0, 630822815990000000, 5, 365},
        {2000, 1, 1, 0, 0, 0, 0, 630822816000000000, 6, 1},
        {2024, 2, 29, 12, 34, 56, 789, 638448068967890000, 4, 60},
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, 5, 365},
    };
    for (const Case& c : cases) {
        const LocalTime time = At(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(time.ticks, c.ticks) << c.year;
        EXPECT_EQ(time.dayOfWeek, c.dayOfWeek) << c.year;
        EXPECT_EQ(time.dayOfYear, c.dayOfYear) << c.year;
        const LocalTime back = LocalClock::FromTicks(c.ticks);
        EXPECT_EQ(back, time);
        EXPECT_EQ(back.hour, c.hour);
        EXPECT_EQ(back.minute, c.minute);
        EXPECT_EQ(back.second, c.second);
        EXPECT_EQ(back.millisecond, c.millisecond);
    }
    EXPECT_EQ(At(2024, 12, 31).dayOfYear, 366);
    // Ticks out of range are clamped to 0 or MaxTicks, whereas FromCivil answers a bad date with
    // an empty optional.
    EXPECT_EQ(LocalClock::FromTicks(-5).ticks, 0);
    EXPECT_EQ(LocalClock::FromTicks(INT64_MAX).ticks, LocalClock::MaxTicks);
    EXPECT_EQ(LocalClock::FromTicks(LocalClock::MaxTicks).year, 9999);
}

TEST(LocalClockTest, RefusesDatesThatDoNotExist) {
    EXPECT_FALSE(LocalClock::FromCivil(2023, 2, 29));
    // 1900 divides by 100 but not by 400, so it has no 29 February; 2000 divides by 400 and has
    // one.
    EXPECT_FALSE(LocalClock::FromCivil(1900, 2, 29));
    EXPECT_TRUE(LocalClock::FromCivil(2000, 2, 29));
    EXPECT_FALSE(LocalClock::FromCivil(2024, 4, 31));
    EXPECT_FALSE(LocalClock::FromCivil(2024, 13, 1));
    EXPECT_FALSE(LocalClock::FromCivil(2024, 0, 1));
    EXPECT_FALSE(LocalClock::FromCivil(2024, 1, 0));
    EXPECT_FALSE(LocalClock::FromCivil(0, 1, 1));
    EXPECT_FALSE(LocalClock::FromCivil(10000, 1, 1));
    EXPECT_FALSE(LocalClock::FromCivil(2024, 1, 1, 24));
    EXPECT_FALSE(LocalClock::FromCivil(2024, 1, 1, 0, 60));
    EXPECT_FALSE(LocalClock::FromCivil(2024, 1, 1, 0, 0, 60));
    EXPECT_FALSE(LocalClock::FromCivil(2024, 1, 1, 0, 0, 0, 1000));
}

TEST(LocalClockTest, FixedClockMovesForwardsAndBackwards) {
    LocalClock clock;
    clock.SetFixed(At(1999, 12, 31, 23, 59, 30));
    EXPECT_TRUE(clock.IsFixed());
    EXPECT_EQ(clock.Now(), At(1999, 12, 31, 23, 59, 30));

    clock.Advance(30.25);  // into the new year
    EXPECT_EQ(clock.Now(), At(2000, 1, 1, 0, 0, 0, 250));
    EXPECT_EQ(clock.NowTicks(), 630822816000000000 + 2'500'000);

    clock.Advance(-0.25 - 86400.0 * 365);  // back over the new year to the start of 1999
    EXPECT_EQ(clock.Now(), At(1999, 1, 1));
    clock.Advance(59 * 86400.0);
    EXPECT_EQ(clock.Now(), At(1999, 3, 1));

    // The shift comes to 1e19 ticks, more than a signed 64-bit integer can hold (about 9.22e18),
    // so this covers overflow as well as the calendar limits.
    clock.Advance(-1e12);  // before year 1: held at the first moment
    EXPECT_EQ(clock.NowTicks(), 0);
    clock.Advance(1e12);
    EXPECT_EQ(clock.NowTicks(), LocalClock::MaxTicks);
}

TEST(LocalClockTest, SystemClockReadsLocalTimeAndCanBeShifted) {
    LocalClock clock;
    EXPECT_FALSE(clock.IsFixed());
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_TRUE(localtime_r(&now, &local));
    // std::tm counts years from 1900 and months from 0. A leap second reads as 60, which FromCivil
    // refuses, so the modulo folds it to 0.
    const LocalTime expected = At(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                  local.tm_min, local.tm_sec % 60);
    const std::int64_t slack = 5 * LocalClock::TicksPerSecond;
    EXPECT_NEAR(static_cast<double>(clock.NowTicks()), static_cast<double>(expected.ticks), slack);

    clock.Advance(-3600);
    EXPECT_NEAR(static_cast<double>(clock.NowTicks()),
                static_cast<double>(expected.ticks - 3600 * LocalClock::TicksPerSecond), slack);
    clock.SetFixed(At(2020, 5, 5));
    clock.UseSystemTime();
    EXPECT_FALSE(clock.IsFixed());
    // Returning to system time has to drop the earlier shift of -3600 s as well as the pinned
    // date, since the reading is compared with expected itself.
    EXPECT_NEAR(static_cast<double>(clock.NowTicks()), static_cast<double>(expected.ticks), slack);
}

}  // namespace
