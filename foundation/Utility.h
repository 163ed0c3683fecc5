#pragma once
// Saved moments against the device clock, and durations written out for countdown labels.
#include <cstdint>
#include <string>

#include "engine/util/LocalClock.h"

class Utility {
public:
    // Writes `time` as a TickStamp under the key `timeString`.
    static void SaveTime(const std::string& timeString, const engine::LocalTime& time);
    // The stored tick count; 0 when unset.
    static std::int64_t GetTime(const std::string& timeString);
    // Whole seconds from the device's now until the stored moment; 0 when unset or not in the future.
    static std::int64_t GetLeftTime(const std::string& timeString);
    // Whole seconds from the stored moment until the device's now; 0 when unset or not in the past.
    static std::int64_t GetPassedTime(const std::string& timeString);

    // The formatters take a duration of 0 or more seconds (fractions are dropped; a negative or
    // non-finite duration counts as 0). Days are whole days of the duration, however many.
    //
    // Hours (not wrapped at 24), minutes and seconds, each at least two digits, joined by ":":
    // 3725 gives "01:02:05".
    static std::string GetWatchString(double seconds);
    // Every non-zero unit and always the seconds, each followed by a space: 3661 gives "1h 1m 1s ".
    static std::string GetFullTimeSting(double seconds);
    // Minutes of the hour and seconds: 65 gives "01:05", 5 gives "05".
    static std::string GetTimeShortSting(double seconds);
    // At most two units, largest first: 3725 gives "1h 02m ", 86401 gives "1d 01s".
    static std::string GetTimeSting(double seconds);
};
