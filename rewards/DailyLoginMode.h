#pragma once
// The daily login's timing on the game clock: one reward per day from 8 open levels once the server
// time has arrived, the calendar step to claim next, and when the level screen may open the calendar
// by itself. The calendar panel and its rewards are UIDailyLogin.
#include <cstdint>

#include "foundation/BaseSingleton.h"

class DailyLoginMode : public BaseSingleton<DailyLoginMode> {
public:
    static constexpr int openLevel = 8;
    static constexpr int kStepCount = 7;
    static constexpr int kDaySeconds = 86400;
    // The automatic opening waits until more than this many whole seconds have passed since the last.
    static constexpr int kPopUpSeconds = 43199;

    static constexpr const char* kBonusIndexKey = "daily_login_bonus_index";
    // The midnight that began the day of the last claim, game clock; "0" when never claimed.
    static constexpr const char* kBonusTimeKey = "daily_bonus_time";
    // The moment of the last automatic opening, game clock; "0" when never.
    static constexpr const char* kPopUpTimeKey = "daily_bonus_popup";

    DailyLoginMode() = default;

    // The calendar step to claim next, 0 to 6.
    int BonusIndex() const;
    void SetBonusIndex(int value);
    // The step a claim pays and the calendar marks: BonusIndex, with a saved value outside 0 to 6 (a
    // damaged store) read as the first step.
    int ClaimStep() const;

    // 8 open levels and the server time has arrived.
    bool IsValid() const;
    // −1 when not available (also while a saved moment lies ahead of the game clock), 0 when a reward
    // is due, otherwise the whole seconds until the next midnight after the last claim's day.
    int GetNextBonusTime() const;
    // Records a claim now: its day's midnight, and the step after ClaimStep (after the seventh, the
    // first). A missed day does not set the step back.
    void SaveBonusTime();

    // Whether the level screen opens the calendar by itself: a reward is due and the last automatic
    // opening lies more than 12 hours back.
    bool CanPopUp() const;
    void SavePopUpTime();
};
