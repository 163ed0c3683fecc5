/*
 * Keeps local time as one count of 100-nanosecond ticks and converts between that count and
 * calendar fields. A reading starts from either the fixed count or the system time plus an offset,
 * and FromTicks then clamps it and splits it into fields. Advance changes whichever of the two is
 * in effect, and UseSystemTime drops both the fixed mode and the offset.
 */
#include "engine/util/LocalClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01, where std::chrono's civil days count from.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;

// Does not validate, so the date must exist; FromCivil checks that first. 0001-01-01 gives 0 and
// 1970-01-01 gives 719162.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const chr::sys_days days{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                             chr::day{static_cast<unsigned>(day)}};
    return days.time_since_epoch().count() + kDaysBeforeUnixEpoch;
}

std::int64_t Clamp(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, LocalClock::MaxTicks);
}

}  // namespace

std::optional<LocalTime> LocalClock::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const chr::year_month_day date{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                                   chr::day{static_cast<unsigned>(day)}};
    // ok() knows month lengths and leap years: 29 February passes for 2024 and fails for 2023.
    if (!date.ok()) return std::nullopt;
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay +
                               (hour * 3600LL + minute * 60LL + second) * TicksPerSecond +
                               millisecond * TicksPerMillisecond;
    return FromTicks(ticks);
}

LocalTime LocalClock::FromTicks(std::int64_t ticks) {
    ticks = Clamp(ticks);
    const std::int64_t days = ticks / TicksPerDay;
    std::int64_t rest = ticks % TicksPerDay;
    const chr::sys_days civilDays{chr::days{days - kDaysBeforeUnixEpoch}};
    const chr::year_month_day date{civilDays};

    LocalTime time;
    time.ticks = ticks;
    time.year = static_cast<int>(date.year());
    time.month = static_cast<int>(static_cast<unsigned>(date.month()));
    time.day = static_cast<int>(static_cast<unsigned>(date.day()));
    time.dayOfWeek = static_cast<int>(chr::weekday{civilDays}.c_encoding());
    // The difference from 1 January is zero-based, hence the 1 added: 1 February is 31 days on and
    // becomes day 32.
    time.dayOfYear = static_cast<int>(days - DaysFromCivil(time.year, 1, 1)) + 1;
    time.hour = static_cast<int>(rest / (3600 * TicksPerSecond));
    rest %= 3600 * TicksPerSecond;
    time.minute = static_cast<int>(rest / (60 * TicksPerSecond));
    rest %= 60 * TicksPerSecond;
    time.second = static_cast<int>(rest / TicksPerSecond);
    // Ticks below a millisecond are dropped from the fields but kept in time.ticks: 15,000 left
    // over reads as millisecond 1. Rebuilding a moment from its fields can therefore give a
    // smaller count.
    time.millisecond = static_cast<int>(rest % TicksPerSecond / TicksPerMillisecond);
    return time;
}

std::int64_t LocalClock::SystemTicks() {
    const auto now = chr::system_clock::now();
    const auto sinceEpoch = now.time_since_epoch();
    // floor rounds down even before 1970, so the fraction is never negative: -0.3 s splits into
    // second -1 and 0.7 s. A cast would round towards zero.
    const auto wholeSeconds = chr::floor<chr::seconds>(sinceEpoch);
    const std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    const std::int64_t fraction =
        chr::duration_cast<chr::nanoseconds>(sinceEpoch - wholeSeconds).count() / 100;
    // Built from the broken-down local fields, so the count follows the time zone and daylight saving
    // the way the wall clock does.
    return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * TicksPerDay +
           (local.tm_hour * 3600LL + local.tm_min * 60LL + std::min(local.tm_sec, 59)) * TicksPerSecond +
           fraction;
}

LocalTime LocalClock::Now() const {
    // Both terms stay within +-MaxTicks, so the sum cannot overflow.
    return FromTicks(fixed ? fixedTicks : SystemTicks() + offsetTicks);
}

void LocalClock::SetFixed(std::int64_t ticks) {
    fixed = true;
    fixedTicks = Clamp(ticks);
}

// Infinite input is limited by the clamp, but NaN would pass through it and has no meaningful
// integer value, so it is ignored. Advance(-1.5) moves by -15,000,000 ticks.
void LocalClock::Advance(double seconds) {
    if (std::isnan(seconds)) return;
    const double limit = static_cast<double>(MaxTicks);
    const std::int64_t ticks =
        std::llround(std::clamp(seconds * static_cast<double>(TicksPerSecond), -limit, limit));
    if (fixed) {
        // Movement past either end is lost: from tick 0, going back 10 s and then forward 10 s
        // ends at 10 s.
        fixedTicks = Clamp(fixedTicks + ticks);
    } else {
        offsetTicks = std::clamp<std::int64_t>(offsetTicks + ticks, -MaxTicks, MaxTicks);
    }
}

void LocalClock::UseSystemTime() {
    fixed = false;
    offsetTicks = 0;
}

}  // namespace engine
