/*
 * Keeps the count of lives, its refill clock and the saved values in step. The constructor loads
 * the maximum first, then the count, and pays out the periods that passed since the saved stamp;
 * afterwards TimePassOneSeconds counts passedSeconds forward. Both routes end in CompletePeriods,
 * which moves the stamp and calls AddLives. The stamp lets a later start work out the elapsed
 * time, while passedSeconds serves the running session.
 */
#include "economy/LivesModel.h"

#include <algorithm>
#include <climits>

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/LocalClock.h"
#include "foundation/TickStamp.h"

namespace {

using engine::LocalClock;

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

std::int64_t NowTicks() {
    return engine::DeviceInfo::Default().Clock().NowTicks();
}

constexpr std::int64_t kPeriodTicks = LivesModel::kRefillSeconds * LocalClock::TicksPerSecond;

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

LivesModel& LivesModel::Instance() {
    if (!m_instance) m_instance = std::make_unique<LivesModel>();
    return *m_instance;
}

LivesModel::LivesModel() {
    // A damaged saved maximum reads inside the range the lives shop can reach.
    SetMaxLives(std::clamp(Store().GetInt(kMaxLivesKey, kDefaultMaxLives), kDefaultMaxLives, maxLivesLimited));
    const std::int64_t stamp = GetLivesLastUsedTime();
    // With no stamp there is no refill to resume, so the lives start full and the saved count is
    // not read.
    if (stamp == 0) {
        SetCurrentLives(MaxLives());
        passedSeconds = -1;
        return;
    }
    SetCurrentLives(std::clamp(Store().GetInt(kCurrentLivesKey, 0), 0, MaxLives()));

    const std::int64_t now = NowTicks();
    if (now <= stamp) {
        // The device clock stands at or before the start of the running period (it was set back).
        // Counting from the saved stamp would wait for the clock to catch up, and leaving the clock
        // idle would never refill a player with no life to lose. Start the period again from now.
        if (CurrentLives() < MaxLives()) {
            TickStamp::Write(Store(), kLastUsedTimeKey, now);
            passedSeconds = 0;
        } else {
            passedSeconds = -1;
        }
        return;
    }

    const std::int64_t elapsed = (now - stamp) / LocalClock::TicksPerSecond;
    // An absence of 4000 seconds is 2 full periods with 400 seconds counted into the next one.
    // This is set before CompletePeriods because AddLives may replace it with -1.
    passedSeconds = ClampToInt(elapsed % kRefillSeconds);
    if (elapsed < kRefillSeconds) return;
    CompletePeriods(elapsed / kRefillSeconds);
}

void LivesModel::SetCurrentLives(int value) {
    currentLives = value;
    Store().SetInt(kCurrentLivesKey, value);
}

void LivesModel::SetMaxLives(int value) {
    maxLives = value;
    Store().SetInt(kMaxLivesKey, value);
}

int LivesModel::BonusLives() const {
    return Store().GetInt(kBonusLivesKey, 0);
}

void LivesModel::SetBonusLives(int value) {
    Store().SetInt(kBonusLivesKey, value);
}

void LivesModel::AddLives(int lives) {
    // The sum is formed in 64 bits so that a large grant cannot overflow before it is clamped.
    const std::int64_t sum = static_cast<std::int64_t>(CurrentLives()) + lives;
    SetCurrentLives(ClampToInt(sum));
    if (CurrentLives() >= MaxLives()) {
        SetCurrentLives(MaxLives());
        TickStamp::Write(Store(), kLastUsedTimeKey, 0);
        passedSeconds = -1;
    }
}

bool LivesModel::SubtracALife() {
    // During an unlimited period the call returns false and the count stays as it was, so false
    // does not by itself mean that the player has run out.
    if (CurrentLives() <= 0 || GetUnlimitedLeftTime() > 0) return false;
    SetCurrentLives(CurrentLives() - 1);
    // Only an idle clock is started. A second life lost 600 seconds into a period leaves those 600
    // seconds counted.
    if (passedSeconds == -1) {
        passedSeconds = 0;
        TickStamp::Write(Store(), kLastUsedTimeKey, NowTicks());
    }
    return true;
}

void LivesModel::AddMaxLives() {
    if (MaxLives() >= maxLivesLimited) return;
    SetMaxLives(MaxLives() + 1);
    SetCurrentLives(MaxLives());
}

void LivesModel::TimePassOneSeconds() {
    if (CurrentLives() >= MaxLives() || passedSeconds < 0) return;
    ++passedSeconds;
    if (passedSeconds < kRefillSeconds) return;
    const int periods = passedSeconds / kRefillSeconds;
    // The remainder is stored before the lives are granted; the other order would overwrite the -1
    // that AddLives sets on a full count.
    passedSeconds %= kRefillSeconds;
    CompletePeriods(periods);
}

void LivesModel::CompletePeriods(std::int64_t periods) {
    // The stamp advances by whole periods instead of jumping to the present, so the part of a
    // period already waited is kept for the next start. It is written before AddLives, which
    // resets it to 0 when the count is full.
    const std::int64_t stamp = GetLivesLastUsedTime() + periods * kPeriodTicks;
    TickStamp::Write(Store(), kLastUsedTimeKey, std::min(stamp, LocalClock::MaxTicks));
    // AddLives idles the clock (passedSeconds -1) when these lives fill the count.
    AddLives(ClampToInt(periods));
}

int LivesModel::GetUnlimitedLeftTime() const {
    const std::int64_t end = GetUnlimitedEndTime();
    const std::int64_t now = NowTicks();
    if (end == 0 || end <= now) return 0;
    // Division drops the fraction, so the last part-second of a period reads as 0 and SubtracALife
    // takes lives again.
    return ClampToInt((end - now) / LocalClock::TicksPerSecond);
}

void LivesModel::AddUnlimitedLivesTime(int seconds) {
    const std::int64_t now = NowTicks();
    const std::int64_t savedEnd = GetUnlimitedEndTime();
    // Time is added to whichever is later, the saved end or now: 600 seconds left plus 1800 gives
    // 2400, while an expired end is ignored.
    const std::int64_t base = savedEnd != 0 && savedEnd > now ? savedEnd : now;
    const std::int64_t end = base + static_cast<std::int64_t>(seconds) * LocalClock::TicksPerSecond;
    TickStamp::Write(Store(), kUnlimitedEndTimeKey, std::clamp<std::int64_t>(end, 0, LocalClock::MaxTicks));
}

std::int64_t LivesModel::GetLivesLastUsedTime() const {
    return TickStamp::Read(Store(), kLastUsedTimeKey);
}

std::int64_t LivesModel::GetUnlimitedEndTime() const {
    return TickStamp::Read(Store(), kUnlimitedEndTimeKey);
}
