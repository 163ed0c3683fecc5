#pragma once
// The device's local wall clock, apart from the frame clock: real local time in the game, a fixed
// time that tests set and move forwards or backwards.
#include <cstdint>
#include <optional>

namespace engine {

// A moment of local time. `ticks` counts 100-nanosecond units since 0001-01-01 00:00:00 local time in
// the proleptic Gregorian calendar; saved moments are that count as decimal text.
struct LocalTime {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 1;  // 0 Sunday to 6 Saturday; 0001-01-01 was a Monday
    int dayOfYear = 1;  // 1 to 366
    std::int64_t ticks = 0;

    bool operator==(const LocalTime&) const = default;
};

// Main thread only.
class LocalClock {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    LocalTime Now() const;
    std::int64_t NowTicks() const { return Now().ticks; }

    // From then on Now() is `time` until moved; Advance moves it.
    void SetFixed(const LocalTime& time) { SetFixed(time.ticks); }
    void SetFixed(std::int64_t ticks);
    // Moves the clock by `seconds`, negative for backwards. On the system clock it shifts every
    // later reading by that much, as a player changing the device time would.
    void Advance(double seconds);
    // Back to the real local time with no shift.
    void UseSystemTime();
    bool IsFixed() const { return fixed; }

    // Converts a date and time of day; empty for a day that does not exist or a field out of range.
    static std::optional<LocalTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, int millisecond = 0);
    // The moment `ticks` names, clamped to 0 .. MaxTicks.
    static LocalTime FromTicks(std::int64_t ticks);

private:
    static std::int64_t SystemTicks();

    bool fixed = false;
    std::int64_t fixedTicks = 0;
    std::int64_t offsetTicks = 0;
};

}  // namespace engine
