/*
 * Runs the sale countdown on values in the preference store: the time left, the over flag and the
 * marks of the two restarts. OnEnable sets the visuals, starts the tick and may re-arm a sale that
 * has run out. Timer then lowers the saved time and redraws it, and once nothing is left it hides
 * the visuals, sets the flag and cancels itself.
 */
#include "economy/SaleOff.h"

#include <cstddef>

#include "engine/store/Preferences.h"
#include "foundation/LevelDataManager.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

int Saved(const char* key) {
    return Store().GetInt(key, 0);
}

std::string TwoDigits(int value) {
    std::string s = std::to_string(value);
    return value >= 0 && value < 10 ? "0" + s : s;
}

void SetDigit(engine::Image* slot, const std::array<std::string, 10>& sprites, int digit) {
    // A digit outside 0 to 9, as a negative saved part would give, leaves the picture as it is
    // instead of indexing outside the array.
    if (slot && digit >= 0 && digit <= 9) slot->SetSprite(sprites[static_cast<std::size_t>(digit)]);
}

}  // namespace

int SaleOff::TimeLeft() {
    return Saved(kHourKey) * 3600 + Saved(kMinuteKey) * 60 + Saved(kSecondKey);
}

std::string SaleOff::TimeText() {
    return TwoDigits(Saved(kHourKey)) + ":" + TwoDigits(Saved(kMinuteKey)) + ":" +
           TwoDigits(Saved(kSecondKey));
}

void SaleOff::SaveTimeLeft(int seconds) {
    Store().SetInt(kHourKey, seconds / 3600);
    Store().SetInt(kMinuteKey, seconds % 3600 / 60);
    Store().SetInt(kSecondKey, seconds % 60);
}

void SaleOff::Show(bool show) {
    for (auto& picture : image)
        if (engine::Image* i = picture) i->SetEnabled(show);
    for (auto& label : text)
        if (engine::Text* t = label) t->SetEnabled(show);
    for (auto& object : effect)
        if (engine::GameObject* o = object) o->SetActive(show);
}

void SaleOff::StartTimer() {
    // OnEnable can come here twice in one call; without the guard a second tick could take off two
    // seconds at a time.
    if (!IsInvoking(kTimerName)) InvokeRepeating(kTimerName, 0, 1, [this] { Timer(); });
}

void SaleOff::OnEnable() {
    CancelInvoke(kTimerName);
    if (Saved(kSaleOffKey) != 0) {
        Show(false);
    } else {
        StartTimer();
        Show(true);
    }
    if (TimeLeft() > 0) return;

    const int levels = LevelDataManager::Instance().OpenLevelsCount();
    const bool neverBought = Saved(kHaveBoughtGoldKey) == 0;
    // One restart is used per showing: at 55 open levels with neither mark set, this showing takes
    // the first, and a later one with no time left takes the second.
    if (levels >= kFirstRearmLevels && Saved(kReset30Key) == 0 && neverBought) {
        Store().SetInt(kReset30Key, 1);
    } else if (levels >= kSecondRearmLevels && Saved(kReset50Key) == 0 && neverBought) {
        Store().SetInt(kReset50Key, 1);
    } else {
        return;
    }
    SaveTimeLeft(kRearmHours * 3600);
    Store().SetInt(kSaleOffKey, 0);
    Show(true);
    StartTimer();
}

void SaleOff::Timer() {
    const int left = TimeLeft();
    if (left <= 0 || Saved(kSaleOffKey) != 0) {
        Show(false);
        Store().SetInt(kSaleOffKey, 1);
        CancelInvoke(kTimerName);
        return;
    }
    // Lowered before it is drawn, so a new two-hour sale first shows 01:59:59.
    SaveTimeLeft(left - 1);

    const std::string shown = TimeText();
    for (auto& label : timer)
        if (engine::Text* t = label) t->SetText(shown);
    const int parts[3] = {Saved(kHourKey), Saved(kMinuteKey), Saved(kSecondKey)};
    for (int p = 0; p < 3; ++p) {
        const auto tens = static_cast<std::size_t>(2 * p);
        // The last % 10 keeps the tens to one digit: 123 hours draws 2 and 3, though the text
        // shows all three digits.
        const int tensDigit = parts[p] / 10 % 10;
        const int unitsDigit = parts[p] % 10;
        SetDigit(timerImage1[tens], timer1Sprite, tensDigit);
        SetDigit(timerImage1[tens + 1], timer1Sprite, unitsDigit);
        SetDigit(timerImage2[tens], timer2Sprite, tensDigit);
        SetDigit(timerImage2[tens + 1], timer2Sprite, unitsDigit);
    }
}
