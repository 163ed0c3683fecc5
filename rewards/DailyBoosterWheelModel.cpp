/*
 * Works out the wait for the free spin by comparing a saved midnight with the game clock, in
 * ticks, and announces changes of that wait. SaveSpinTime writes the stamp, GetNextSpinTime reads
 * it back from the store on each call, and the one-second check compares the result with
 * lastNextTime. Saving raises nothing itself: the new wait reaches listeners through the next
 * check.
 */
#include "rewards/DailyBoosterWheelModel.h"

#include <cstdint>
#include <string>

#include "engine/store/Preferences.h"
#include "engine/util/InvariantNumber.h"
#include "engine/util/LocalClock.h"
#include "foundation/LevelDataManager.h"
#include "foundation/TickStamp.h"
#include "foundation/TimeManager.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

// The saved moment as a signed number: a negative one is kept (it holds the wheel back); any other
// text that is no number reads as unset.
std::int64_t ReadSpinTime() {
    const std::string text = Store().GetString(DailyBoosterWheelModel::kSpinTimeKey, "0");
    if (const auto value = engine::InvariantNumber::ParseInt64(text)) return *value;
    return TickStamp::Parse(text);
}

}  // namespace

bool DailyBoosterWheelModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int DailyBoosterWheelModel::GetNextSpinTime() const {
    if (!IsValid()) return -1;
    const std::int64_t stamp = ReadSpinTime();
    if (stamp == 0) return 0;
    // IsValid has just shown that the clock exists, so it is used here without a null test.
    const std::int64_t now = TimeManager::Instance()->dateTime.ticks;
    if (stamp < 0 || now <= stamp) return -1;
    // The stamp is a midnight, so a spin at 15:00 read at 18:00 gives 64800 elapsed seconds and a
    // wait of 21600.
    const std::int64_t elapsed = (now - stamp) / engine::LocalClock::TicksPerSecond;
    return elapsed < kDaySeconds ? static_cast<int>(kDaySeconds - elapsed) : 0;
}

void DailyBoosterWheelModel::SaveSpinTime() {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) return;
    const std::int64_t now = clock->dateTime.ticks;
    TickStamp::Write(Store(), kSpinTimeKey, now - now % engine::LocalClock::TicksPerDay);
}

void DailyBoosterWheelModel::TimePassOneSeconds() {
    if (!IsValid()) return;
    const int wait = GetNextSpinTime();
    // A wait of −1 neither raises the event nor overwrites lastNextTime. A running countdown
    // differs at each new second, while a due spin raises once with 0 and then stays quiet.
    if (wait < 0 || wait == lastNextTime) return;
    lastNextTime = wait;
    actionStatusChanged.Raise();
}
