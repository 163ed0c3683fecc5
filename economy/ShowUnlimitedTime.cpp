#include "economy/ShowUnlimitedTime.h"

#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"

namespace {

// Two digits at least, a minus sign in front of a negative value ("-05").
std::string TwoDigits(int value) {
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

void ShowUnlimitedTime::OnEnable() {
    // A delay of 0 runs the first count on the next frame, then once a second.
    InvokeRepeating(kTimerCall, 0, 1, [this] { ShowTimer(); });
}

void ShowUnlimitedTime::OnDisable() {
    CancelInvoke(kTimerCall);
}

void ShowUnlimitedTime::ShowTimer() {
    engine::KeyValueStore& store = engine::Preferences::Store();
    const engine::LocalTime now = engine::DeviceInfo::Default().Clock().Now();
    const int elapsed =
        (now.dayOfYear - store.GetInt(kDayKey, 0)) * 86400 + (now.hour - store.GetInt(kHourKey, 0)) * 3600 +
        (now.minute - store.GetInt(kMinuteKey, 0)) * 60 + (now.second - store.GetInt(kSecondKey, 0));
    if (elapsed > kPeriodSeconds) {
        CancelInvoke(kTimerCall);
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* label = time) label->SetText(Format(kPeriodSeconds - elapsed));
}

std::string ShowUnlimitedTime::Format(int seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}
