#include "map/WinMovesWheelModel.h"

#include <cstdint>
#include <string>

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/InvariantNumber.h"
#include "engine/util/LocalClock.h"
#include "foundation/DataManager.h"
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

// The saved moment as a signed number: a negative one is kept (it makes every spin paid); any other
// text that is no number reads as unset.
std::int64_t ReadSpinTime() {
    const std::string text = Store().GetString(WinMovesWheelModel::kSpinTimeKey, "0");
    if (const auto value = engine::InvariantNumber::ParseInt64(text)) return *value;
    return TickStamp::Parse(text);
}

}  // namespace

bool WinMovesWheelModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int WinMovesWheelModel::GetNextSpinTime() const {
    const std::int64_t stamp = ReadSpinTime();
    if (stamp == 0) return 0;
    if (stamp < 0) return -1;
    const std::int64_t now = GameNowTicks();
    if (now <= stamp) return -1;
    const std::int64_t elapsed = (now - stamp) / engine::LocalClock::TicksPerSecond;
    return elapsed < kFreeSpinSeconds ? static_cast<int>(kFreeSpinSeconds - elapsed) : 0;
}

void WinMovesWheelModel::SaveSpinTime() {
    TickStamp::Write(Store(), kSpinTimeKey, GameNowTicks());
}

WinMovesWheelModel::WinMovesWheelModel()
    : secondTick_(TimeManager::notifyOneSecondPassed.Subscribe([this] { TimePassOneSeconds(); })) {}

void WinMovesWheelModel::TimePassOneSeconds() {
    if (!IsValid()) return;
    const int wait = GetNextSpinTime();
    if (wait < 0 || wait == lastNextTime) return;
    lastNextTime = wait;
    actioStatusChanged.Raise();
}

WinMovesWheelModel::SpinPayment WinMovesWheelModel::PaySpin() {
    if (GetNextSpinTime() == 0) {
        SaveSpinTime();
        return SpinPayment::Free;
    }
    if (DataManager::GetGoldCount() < kSpinPrice || !DataManager::ChangeGoldCount(-kSpinPrice))
        return SpinPayment::NotEnoughCoins;
    return SpinPayment::Paid;
}
