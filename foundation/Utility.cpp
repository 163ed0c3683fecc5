/*
 * Keeps moments as tick counts in the preferences store, measures them against the device clock,
 * and turns durations into label text. The time queries go through GetTime, where 0 stands for no
 * stored moment. The formatters go through Split, which clamps and rounds in one place, so
 * different labels of the same duration agree.
 */
#include "foundation/Utility.h"

#include <cmath>

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/TickStamp.h"

namespace {

struct Duration {
    std::int64_t days = 0;
    // Days are not taken off: 90061 s gives 25 here, against 1 in days and 1 in hours.
    std::int64_t totalHours = 0;
    int hours = 0;  // of the day
    int minutes = 0;
    int seconds = 0;
};

// Whole seconds of a duration, rounded to the millisecond first so that 59.9999 s reads as a minute.
Duration Split(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    constexpr double kMaxSeconds = 1e15;  // far beyond any countdown, and safe to convert
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    // 59.9999 becomes 60000 ms and so 60 s, while 59.9994 becomes 59999 ms and so 59 s. At the cap
    // the product is 1e18, which still fits 64 bits.
    const auto whole = static_cast<std::int64_t>(std::llround(seconds * 1000.0) / 1000);
    Duration d;
    d.days = whole / 86400;
    d.totalHours = whole / 3600;
    d.hours = static_cast<int>(whole % 86400 / 3600);
    d.minutes = static_cast<int>(whole % 3600 / 60);
    d.seconds = static_cast<int>(whole % 60);
    return d;
}

// Pads to two digits but never cuts: 7 gives "07" and 125 stays "125".
std::string D2(std::int64_t value) {
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

std::int64_t NowTicks() {
    return engine::DeviceInfo::Default().Clock().NowTicks();
}

}  // namespace

void Utility::SaveTime(const std::string& timeString, const engine::LocalTime& time) {
    TickStamp::Write(engine::Preferences::Store(), timeString, time.ticks);
}

std::int64_t Utility::GetTime(const std::string& timeString) {
    return TickStamp::Read(engine::Preferences::Store(), timeString);
}

std::int64_t Utility::GetLeftTime(const std::string& timeString) {
    const std::int64_t stamp = GetTime(timeString);
    if (stamp == 0) return 0;
    const std::int64_t left = stamp - NowTicks();
    // The division drops the part second: 1.9 s left counts as 1, and anything under a second as
    // 0.
    return left > 0 ? left / engine::LocalClock::TicksPerSecond : 0;
}

std::int64_t Utility::GetPassedTime(const std::string& timeString) {
    const std::int64_t stamp = GetTime(timeString);
    // Without this an unset key would report the clock's whole tick count as time passed.
    if (stamp == 0) return 0;
    const std::int64_t passed = NowTicks() - stamp;
    return passed > 0 ? passed / engine::LocalClock::TicksPerSecond : 0;
}

std::string Utility::GetWatchString(double seconds) {
    const Duration d = Split(seconds);
    return D2(d.totalHours) + ":" + D2(d.minutes) + ":" + D2(d.seconds);
}

std::string Utility::GetFullTimeSting(double seconds) {
    const Duration d = Split(seconds);
    std::string text;
    if (d.days >= 1) text += std::to_string(d.days) + "d ";
    if (d.hours > 0) text += std::to_string(d.hours) + "h ";
    if (d.minutes > 0) text += std::to_string(d.minutes) + "m ";
    text += std::to_string(d.seconds) + "s ";
    return text;
}

// Hours and days are left out, so 3665 gives the same "01:05" as 65.
std::string Utility::GetTimeShortSting(double seconds) {
    const Duration d = Split(seconds);
    std::string text;
    if (d.minutes > 0) text += D2(d.minutes) + ":";
    text += D2(d.seconds);
    return text;
}

std::string Utility::GetTimeSting(double seconds) {
    const Duration d = Split(seconds);
    std::string text;
    int units = 0;
    if (d.days >= 1) {
        text += std::to_string(d.days) + "d ";
        ++units;
    }
    if (d.hours >= 1) {
        text += std::to_string(d.hours) + "h ";
        ++units;
    }
    // The count stops the text at two units: 90061 ends after "1d 1h ", while 3600 still has room
    // and gives "1h 00s".
    if (units < 2 && d.minutes >= 1) {
        text += D2(d.minutes) + "m ";
        ++units;
    }
    if (units < 2) text += D2(d.seconds) + "s";
    return text;
}
