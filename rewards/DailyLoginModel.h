#pragma once
// The endless map's daily login on the device clock: seven days of small booster and undo rewards, one
// a day from 6 open levels, and when the next one is due. The day index is shared with the level
// screen's daily login; the calendar panel is PanelDaily.
#include <array>
#include <cstdint>

#include "foundation/BaseSingleton.h"
#include "foundation/UISuccessfullType.h"

class DailyLoginModel : public BaseSingleton<DailyLoginModel> {
public:
    static constexpr int openLevel = 6;
    static constexpr int kDayCount = 7;
    static constexpr int kDaySeconds = 86400;
    // The midnight (device clock) of the day of the last claim; "0" when never claimed.
    static constexpr const char* kBonusTimeKey = "daily_login_bonus_time";
    // The day of the next reward, 0 to 6; the level screen's daily login keeps its step here too.
    static constexpr const char* kBonusIndexKey = "daily_login_bonus_index";

    // One day's reward: one of each booster index listed (-1 for none), undos, and the popup's picture
    // and text rows of the items, in the order the popup names them.
    struct DayBonus {
        std::array<int, 2> tools;
        int undo;
        UISuccessfullType picture;
        std::array<int, 2> rows;
    };
    static const std::array<DayBonus, kDayCount>& BonusTable();

    DailyLoginModel() = default;

    // The cache of the day index, brought up to date by every read.
    int bonusIndex = 0;

    bool IsValid() const;
    // The saved day index; a value outside 0 to 6 (a damaged store) reads as the first day.
    int BonusIndex();
    void SetBonusIndex(int value);
    // −1 when not valid or when the saved midnight lies ahead of the device's now (or is negative); 0
    // when never claimed or due; otherwise the whole seconds until the midnight after the claim's day.
    int GetNextBonusTime() const;
    // Records a claim: today's midnight, and the next day (after the seventh, the first).
    void SaveBonusTime();
    // Grants day `day` (1 to 7) of the table; any other day grants nothing. False when nothing was
    // granted.
    static bool Grant(int day);
};
