#pragma once
// An older widget that counts down a day of unlimited lives from the moment saved under the
// "UnLimitLife_*" keys, as hh:mm:ss, and hides itself once the day is over.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class ShowUnlimitedTime : public engine::Component {
public:
    static constexpr int kPeriodSeconds = 86400;
    static constexpr const char* kDayKey = "UnLimitLife_Day";
    static constexpr const char* kHourKey = "UnLimitLife_Hour";
    static constexpr const char* kMinuteKey = "UnLimitLife_Minute";
    static constexpr const char* kSecondKey = "UnLimitLife_Second";
    static constexpr const char* kTimerCall = "ShowTimer";

    // Set in the layout.
    engine::Ref<engine::Text> time;

    void OnEnable() override;
    void OnDisable() override;

    void ShowTimer();

    // Seconds as hours, minutes and seconds, two digits each, joined by ":" (86399 gives "23:59:59").
    static std::string Format(int seconds);
};
