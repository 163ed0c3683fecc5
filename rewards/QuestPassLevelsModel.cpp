#include "rewards/QuestPassLevelsModel.h"

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/LocalClock.h"
#include "foundation/TickStamp.h"
#include "foundation/TimeManager.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

// The game clock; the device clock stands in while no clock object exists, as the game clock itself
// reads the device time until the server time arrives.
std::int64_t GameNowTicks() {
    if (const TimeManager* clock = TimeManager::Instance()) return clock->dateTime.ticks;
    return engine::DeviceInfo::Default().Clock().NowTicks();
}

}  // namespace

int QuestPassLevelsModel::IndexLevels() {
    indexLevels = Store().GetInt(kCountKey, 0);
    if (!IsSameDay()) {
        TickStamp::Write(Store(), kDayKey, TodayMidnightTicks());
        SetIndexLevels(0);
    }
    return indexLevels;
}

void QuestPassLevelsModel::SetIndexLevels(int value) {
    indexLevels = value;
    Store().SetInt(kCountKey, value);
}

bool QuestPassLevelsModel::IsSameDay() const {
    return IsToday(kDayKey);
}

bool QuestPassLevelsModel::IsCollected() const {
    return IsToday(kCollectDayKey);
}

void QuestPassLevelsModel::SetCollected() {
    TickStamp::Write(Store(), kCollectDayKey, TodayMidnightTicks());
}

int QuestPassLevelsModel::GetDailyLeftTime() const {
    const std::int64_t left = TodayMidnightTicks() + engine::LocalClock::TicksPerDay - GameNowTicks();
    return static_cast<int>(left / engine::LocalClock::TicksPerSecond);
}

bool QuestPassLevelsModel::IsToday(const char* key) {
    // An empty, "0" or damaged stamp reads as unset, and unset is another day.
    const std::int64_t stamp = TickStamp::Read(Store(), key);
    if (stamp == 0) return false;
    return TodayMidnightTicks() - stamp < kDaySeconds * engine::LocalClock::TicksPerSecond;
}

std::int64_t QuestPassLevelsModel::TodayMidnightTicks() {
    const std::int64_t now = GameNowTicks();
    return now - now % engine::LocalClock::TicksPerDay;
}
