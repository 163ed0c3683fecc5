#pragma once
// The sale widget: an HH:MM:SS countdown of the saved sale time, as text and as digit pictures, lowered
// by one second a tick while the game runs; its visuals go out when the sale is over, and an over sale
// is started again for two hours at 30 and at 50 open levels for players who never bought.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SaleOff : public engine::Component {
public:
    static constexpr const char* kHourKey = "SaleTimerHour";
    static constexpr const char* kMinuteKey = "SaleTimerMinute";
    static constexpr const char* kSecondKey = "SaleTimerSecond";
    static constexpr const char* kSaleOffKey = "SaleOff";
    static constexpr const char* kReset30Key = "ResetSaleOffInLevel30";
    static constexpr const char* kReset50Key = "ResetSaleOffInLevel50";
    static constexpr const char* kHaveBoughtGoldKey = "HaveBoughtGold";
    static constexpr const char* kTimerName = "Timer";
    // A re-armed sale runs this many hours, at these open-level counts.
    static constexpr int kRearmHours = 2;
    static constexpr int kFirstRearmLevels = 30;
    static constexpr int kSecondRearmLevels = 50;
    static constexpr int kDigitSlots = 6;

    // Set in the layout. The digit arrays: tens and units of hours, minutes and seconds.
    std::vector<engine::Ref<engine::Text>> timer;
    std::array<engine::Ref<engine::Image>, kDigitSlots> timerImage1;
    std::array<engine::Ref<engine::Image>, kDigitSlots> timerImage2;
    // The pictures of the digits 0 to 9, one set per digit row.
    std::array<std::string, 10> timer1Sprite;
    std::array<std::string, 10> timer2Sprite;
    // Switched on and off together with the sale.
    std::vector<engine::Ref<engine::Image>> image;
    std::vector<engine::Ref<engine::Text>> text;
    std::vector<engine::Ref<engine::GameObject>> effect;

    // The saved time left in seconds.
    static int TimeLeft();
    // "HH:MM:SS" of the saved parts, each with at least two digits.
    static std::string TimeText();

    void Show(bool show);
    // The once-a-second tick.
    void Timer();

    // Each showing restarts the tick and may re-arm an over sale.
    void OnEnable() override;

private:
    void StartTimer();
    static void SaveTimeLeft(int seconds);
};
