#pragma once
// The daily booster wheel's rules and saved state: one free spin per day of the game clock once the
// server time has arrived and enough levels are open, due again at the game clock's next midnight.
#include "engine/core/Event.h"
#include "foundation/BaseSingleton.h"

class DailyBoosterWheelModel : public BaseSingleton<DailyBoosterWheelModel> {
public:
    static constexpr int openLevel = 115;
    static constexpr int kDaySeconds = 86400;
    // Midnight of the game-clock day of the last spin; "0" or absent when the wheel was never spun.
    static constexpr const char* kSpinTimeKey = "booster_wheel_spin_time";

    // Raised by the one-second check when the wait it sees changes; the wheel's entries redraw on it.
    static inline engine::Event<> actionStatusChanged;

    DailyBoosterWheelModel() = default;

    // The wait seen by the last one-second check; −1 until one has seen a wait.
    int lastNextTime = -1;

    // The server time has arrived and enough levels are open; false while the clock object is absent.
    bool IsValid() const;
    // −1 when not valid, or while the saved moment is negative or not earlier than the game clock;
    // 0 when a spin is due; else the whole seconds until it is.
    int GetNextSpinTime() const;
    // Records the game-clock day of a spin (its midnight).
    void SaveSpinTime();
    // The one-second check: raises actionStatusChanged when the wait has changed.
    void TimePassOneSeconds();
};
