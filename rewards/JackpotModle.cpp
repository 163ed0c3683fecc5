/*
 * Holds the jackpot's counters, stamps and board state, nearly all of it in the preferences store
 * and read afresh on each call; jackpotType and bonusType live only in memory. The refill runs on
 * the game clock, while the like cooldown and the winner's time use the device clock. A refill
 * takes two sides: GetNextJackpotTime reports 0, and the caller then restarts the cycle with
 * ChangeJackpotTime and decides whether to add a free drop.
 */
#include "rewards/JackpotModle.h"

#include <charconv>
#include <cstdlib>

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/LocalClock.h"
#include "engine/util/Random.h"
#include "foundation/LevelDataManager.h"
#include "foundation/TimeManager.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

engine::LocalTime DeviceNow() {
    return engine::DeviceInfo::Default().Clock().Now();
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The saved refill stamp; text that is no number counts as "no cycle yet".
std::int64_t ReadStamp(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" and a value too large for 64 bits both give 0. A
    // minus sign is accepted, so a negative stamp survives.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

std::int64_t JackpotModle::GameNowTicks() {
    if (TimeManager* clock = TimeManager::Instance()) return clock->dateTime.ticks;
    return DeviceNow().ticks;
}

int JackpotModle::GetFreeCount() const {
    return Store().GetInt(kFreeTimesKey, 0);
}

void JackpotModle::ChangeFreeCount(int count) {
    // Summed in a wider type so that the addition cannot overflow. Spending 3 while holding 1
    // gives −2, which is stored as 0.
    const long long sum = static_cast<long long>(GetFreeCount()) + count;
    Store().SetInt(kFreeTimesKey, sum < 0 ? 0 : static_cast<int>(sum));
    OnChangeFreeTimes.Raise();
}

bool JackpotModle::IsValid() {
    if (LevelDataManager::Instance().OpenLevelsCount() < validLevelCount) return false;
    // An absent key reads as 0 and lets the gift through once; the −1 written below closes it. The
    // count goes straight to the store without raising OnChangeFreeTimes, whose handler in
    // JackpotItem calls this method.
    if (Store().GetInt(kFirstPlayKey, 0) >= 0) {
        Store().SetInt(kFreeTimesKey, GetFreeCount() + kOpeningGift);
        Store().SetInt(kFirstPlayKey, -1);
    }
    return true;
}

int JackpotModle::GetNextJackpotTime() {
    const std::int64_t stamp = ReadStamp(Store().GetString(kLeftTimeKey, "0"));
    if (!IsValid()) return -1;
    // No cycle has begun yet, so a check is due at once and the caller starts the first one.
    if (stamp == 0) return 0;
    if (stamp < 0) return -1;
    const std::int64_t now = GameNowTicks();
    if (now <= stamp) return -1;
    // The stamp is the exact moment and not a midnight: 47 hours after it, 169200 seconds have
    // elapsed and 3600 remain.
    const std::int64_t elapsed = (now - stamp) / engine::LocalClock::TicksPerSecond;
    return elapsed < kRefillSeconds ? static_cast<int>(kRefillSeconds - elapsed) : 0;
}

void JackpotModle::ChangeJackpotTime() {
    Store().SetString(kLeftTimeKey, std::to_string(GameNowTicks()));
}

void JackpotModle::SetJackpotDropCount(int count) {
    const long long sum = static_cast<long long>(GetJackpotDropCount()) + count;
    Store().SetInt(kDropCountKey, sum > 0 ? static_cast<int>(sum) : 0);
}

int JackpotModle::GetJackpotDropCount() const {
    return Store().GetInt(kDropCountKey, 0);
}

void JackpotModle::SetJackpotType(JackpotType value) {
    // Set before the event is raised, so that handlers asking for the type see the new one.
    jackpotType = value;
    OnChnageJackpotType.Raise();
}

void JackpotModle::ChangeJackpotBonusType(BonusType value) {
    // The enum's number is what is saved, so renumbering BonusType would change the meaning of
    // stored values.
    Store().SetInt(kBonusTypeKey, static_cast<int>(value));
}

BonusType JackpotModle::GetJackpotBonusType() const {
    return static_cast<BonusType>(Store().GetInt(kBonusTypeKey, 0));
}

int JackpotModle::GetJackpotGoodCount() const {
    return Store().GetInt(kGoodCountKey, 0);
}

void JackpotModle::SetJackpotGoodCount(int value) {
    Store().SetInt(kGoodCountKey, value);
}

void JackpotModle::ChangeJackpotGoodCount(int value) {
    const int sum = GetJackpotGoodCount() + value;
    // Only this path caps the meter: with the limit at 5, adding 3 to 4 stores 5.
    // SetJackpotGoodCount stores its value as given.
    SetJackpotGoodCount(sum > JackpotFulllGoodCount ? JackpotFulllGoodCount : sum);
}

void JackpotModle::ChangeJacpotGoodTime(int value) {
    const engine::LocalTime now = DeviceNow();
    auto& store = Store();
    store.SetInt(kGoodYearKey, now.dayOfYear);
    store.SetInt(kGoodHourKey, now.hour);
    store.SetInt(kGoodMinuteKey, now.minute);
    // The whole cooldown is added to the seconds, which may far exceed 59. Two hours from 10:15:30
    // store 7230 seconds beside hour 10 and minute 15, so no carry into hours or days is needed.
    store.SetInt(kGoodSecondKey, now.second + value * 3600);
}

int JackpotModle::GetJackpotGoodTime() const {
    const engine::LocalTime now = DeviceNow();
    const auto& store = Store();
    // Each missing part falls back to the present one, so a cooldown that was never started comes
    // out as 0, meaning over.
    const int day = store.GetInt(kGoodYearKey, now.dayOfYear);
    const int hour = store.GetInt(kGoodHourKey, now.hour);
    const int minute = store.GetInt(kGoodMinuteKey, now.minute);
    const int second = store.GetInt(kGoodSecondKey, now.second);
    // Day 365 read on day 1 gives 364, which the correction turns into −1 after a common year.
    int dayDiff = day - now.dayOfYear;
    // Only the day of the year is saved: a like given late in the old year reads as a later day
    // than today's, which would hold the cooldown for most of a year. It was last year's day.
    if (dayDiff > 0) dayDiff -= IsLeapYear(now.year - 1) ? 366 : 365;
    return dayDiff * 86400 + (hour - now.hour) * 3600 + (minute - now.minute) * 60 + second - now.second;
}

bool JackpotModle::GetChangeInformation() const {
    return Store().GetInt(kChangeInformationKey, 0) > 0;
}

void JackpotModle::ChangeInformation(bool value) {
    Store().SetInt(kChangeInformationKey, value ? 1 : 0);
}

void JackpotModle::ChangeJackpotPreviousWinner(int value, const std::string& name) {
    Store().SetInt(kWinnerIconKey, value);
    Store().SetString(kWinnerNameKey, name);
}

int JackpotModle::GetJackpotWinnerIcon() const {
    return Store().GetInt(kWinnerIconKey, -1);
}

std::string JackpotModle::GetJackpotWinnerName() const {
    return Store().GetString(kWinnerNameKey, "");
}

void JackpotModle::SetJackpotWinnerTime() {
    const engine::LocalTime now = DeviceNow();
    Store().SetInt(kWinnerHourKey, now.hour);
    // The minute can drop below zero just after the hour. At 14:02 a draw of 3 stores −1, and the
    // reader's sum 2 − (−1) still gives 3 minutes.
    Store().SetInt(kWinnerMinuteKey, now.minute - engine::Random::Default().Range(1, 5));
}

std::string JackpotModle::GetJackpotWinnerTime() const {
    const engine::LocalTime now = DeviceNow();
    const int hour = Store().GetInt(kWinnerHourKey, now.hour);
    const int minute = Store().GetInt(kWinnerMinuteKey, now.minute - 1);
    // Hour and minute are joined into one difference before the unit is chosen: 13:58 read at
    // 15:03 gives 120 + 3 − 58 = 65, shown as "1 hour ago" since the division drops the rest.
    const int minutes = std::abs((now.hour - hour) * 60 + now.minute - minute);
    if (minutes >= 60) return std::to_string(minutes / 60) + " hour ago";
    return std::to_string(minutes) + " min ago";
}
