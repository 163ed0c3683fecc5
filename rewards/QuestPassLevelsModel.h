#pragma once
// The daily quest to pass ten levels: the day's count and whether today's 30 coins were collected,
// with days following the game clock's midnights. The count's day renews at the first read after
// midnight; nothing renews while nobody reads it.
#include <cstdint>

#include "foundation/BaseSingleton.h"

class QuestPassLevelsModel : public BaseSingleton<QuestPassLevelsModel> {
public:
    static constexpr int kTarget = 10;
    static constexpr int kReward = 30;
    static constexpr int kDaySeconds = 86400;

    static constexpr const char* kCountKey = "QuestPassLevels";
    // The midnights, game clock, of the count's day and of the day of the last collection.
    static constexpr const char* kDayKey = "QuestPassLevelsTime";
    static constexpr const char* kCollectDayKey = "QuestPassLevelsCollectTime";

    QuestPassLevelsModel() = default;

    // The count last read or written.
    int indexLevels = 0;

    // Today's count: a count of another day is first set back to 0 and today stamped as its day.
    int IndexLevels();
    // Stores the count only; the day stamp is written by the getter.
    void SetIndexLevels(int value);

    // Whether the stored count is today's. An absent stamp is another day; one ahead of today's
    // midnight (a clock set back) counts as today.
    bool IsSameDay() const;
    // Whether today's reward was collected, by the same test.
    bool IsCollected() const;
    void SetCollected();
    // Whole seconds until the game clock's next midnight.
    int GetDailyLeftTime() const;

private:
    static bool IsToday(const char* key);
    static std::int64_t TodayMidnightTicks();
};
