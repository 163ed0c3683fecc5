/*
 * Keeps a seven-step reward calendar in the preferences store, timed by the device clock.
 * GetNextBonusTime tells whether a claim is due, Grant pays a day's row, and SaveBonusTime stamps
 * the claim and moves the index on. Grant and SaveBonusTime do not call each other or check that a
 * claim is due, so the caller has to do both and read BonusIndex before saving.
 */
#include "rewards/DailyLoginModel.h"

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/InvariantNumber.h"
#include "engine/util/LocalClock.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/TickStamp.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

std::int64_t NowTicks() {
    return engine::DeviceInfo::Default().Clock().NowTicks();
}

// A negative saved moment is kept (it makes the calendar unavailable); other text that is no number
// reads as never claimed.
std::int64_t ReadStamp() {
    const std::string text = Store().GetString(DailyLoginModel::kBonusTimeKey, "0");
    if (const auto value = engine::InvariantNumber::ParseInt64(text)) return *value;
    return TickStamp::Parse(text);
}

}  // namespace

const std::array<DailyLoginModel::DayBonus, DailyLoginModel::kDayCount>& DailyLoginModel::BonusTable() {
    // Booster indexes: 0 Joker, 1 Hammer, 4 ForeseeACard, 5 RemoveBarrier. Rows: 24 "Joker", 25 "Magic
    // wand", 27 "Foresee a card", 28 "Remove barrier", 29 "Undo".
    static const std::array<DayBonus, kDayCount> table = {{
        {{-1, -1}, 1, UISuccessfullType::Undo, {29, 0}},
        {{4, -1}, 0, UISuccessfullType::ForeseeACard, {27, 0}},
        {{5, -1}, 0, UISuccessfullType::RemoveBarrier, {28, 0}},
        {{0, -1}, 0, UISuccessfullType::Joker, {24, 0}},
        {{1, -1}, 0, UISuccessfullType::Hammer, {25, 0}},
        {{0, -1}, 1, UISuccessfullType::JokerUndo, {24, 29}},
        {{1, 4}, 0, UISuccessfullType::HammerForeseeACard, {25, 27}},
    }};
    return table;
}

bool DailyLoginModel::IsValid() const {
    return LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int DailyLoginModel::BonusIndex() {
    const int saved = Store().GetInt(kBonusIndexKey, 0);
    // The range check keeps the index usable for a table of seven rows; the damaged value stays in
    // the store until the next SetBonusIndex.
    bonusIndex = saved >= 0 && saved < kDayCount ? saved : 0;
    return bonusIndex;
}

void DailyLoginModel::SetBonusIndex(int value) {
    // Stored unchecked, since BonusIndex does the range check when it reads.
    bonusIndex = value;
    Store().SetInt(kBonusIndexKey, value);
}

int DailyLoginModel::GetNextBonusTime() const {
    if (!IsValid()) return -1;
    const std::int64_t stamp = ReadStamp();
    if (stamp == 0) return 0;
    if (stamp < 0) return -1;
    const std::int64_t now = NowTicks();
    if (now <= stamp) return -1;
    // A claim at 20:00 is stamped 00:00, so at 23:00 82800 seconds have elapsed and 3600 remain.
    // From the next midnight on the result is 0, however many days were missed.
    const std::int64_t elapsed = (now - stamp) / engine::LocalClock::TicksPerSecond;
    return elapsed < kDaySeconds ? static_cast<int>(kDaySeconds - elapsed) : 0;
}

void DailyLoginModel::SaveBonusTime() {
    const std::int64_t now = NowTicks();
    // Taking off the remainder of a day turns the moment into its midnight, which makes the reward
    // due by calendar day and not 24 hours after the claim.
    TickStamp::Write(Store(), kBonusTimeKey, now - now % engine::LocalClock::TicksPerDay);
    const int next = BonusIndex() + 1;
    SetBonusIndex(next > kDayCount - 1 ? 0 : next);
}

bool DailyLoginModel::Grant(int day) {
    if (day < 1 || day > kDayCount) return false;
    // Days count from 1 and rows from 0: day 6 reads row 5 and grants one of booster 0 plus one
    // undo.
    const DayBonus& bonus = BonusTable()[static_cast<std::size_t>(day - 1)];
    for (const int tool : bonus.tools)
        if (tool >= 0) DataManager::ChangeToolCount(tool, 1);
    if (bonus.undo > 0) DataManager::ChangeUnDoCount(bonus.undo);
    return true;
}
