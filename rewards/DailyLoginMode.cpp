#include "rewards/DailyLoginMode.h"

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/InvariantNumber.h"
#include "engine/util/LocalClock.h"
#include "foundation/LevelDataManager.h"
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

// A saved moment as a signed number: a negative one is kept (it makes the feature unavailable); any
// other text that is no number reads as unset.
std::int64_t ReadMoment(const char* key) {
    const std::string text = Store().GetString(key, "0");
    if (const auto value = engine::InvariantNumber::ParseInt64(text)) return *value;
    return TickStamp::Parse(text);
}

std::int64_t WholeSeconds(std::int64_t ticks) {
    return ticks / engine::LocalClock::TicksPerSecond;
}

}  // namespace

int DailyLoginMode::BonusIndex() const {
    return Store().GetInt(kBonusIndexKey, 0);
}

void DailyLoginMode::SetBonusIndex(int value) {
    Store().SetInt(kBonusIndexKey, value);
}

int DailyLoginMode::ClaimStep() const {
    const int step = BonusIndex();
    return step >= 0 && step < kStepCount ? step : 0;
}

bool DailyLoginMode::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int DailyLoginMode::GetNextBonusTime() const {
    if (!IsValid()) return -1;
    const std::int64_t claimDay = ReadMoment(kBonusTimeKey);
    if (claimDay == 0) return 0;
    const std::int64_t now = GameNowTicks();
    if (claimDay < 0 || now <= claimDay) return -1;
    const std::int64_t elapsed = WholeSeconds(now - claimDay);
    return elapsed < kDaySeconds ? static_cast<int>(kDaySeconds - elapsed) : 0;
}

void DailyLoginMode::SaveBonusTime() {
    const std::int64_t now = GameNowTicks();
    TickStamp::Write(Store(), kBonusTimeKey, now - now % engine::LocalClock::TicksPerDay);
    const int next = ClaimStep() + 1;
    SetBonusIndex(next >= kStepCount ? 0 : next);
}

bool DailyLoginMode::CanPopUp() const {
    if (!IsValid() || GetNextBonusTime() != 0) return false;
    const std::int64_t last = ReadMoment(kPopUpTimeKey);
    if (last == 0) return true;
    const std::int64_t now = GameNowTicks();
    if (last < 0 || now <= last) return false;
    return WholeSeconds(now - last) > kPopUpSeconds;
}

void DailyLoginMode::SavePopUpTime() {
    TickStamp::Write(Store(), kPopUpTimeKey, GameNowTicks());
}
