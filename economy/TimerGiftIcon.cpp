/*
 * Saves an end time for each gift pack and shows the nearest one as a countdown icon.
 * SetTimerPackTime opens a window, and ShortestPackTime scans the windows for ShowIcon, which
 * Start repeats each second. Separately, ShowGiftPanel tests a pack's trigger groups and records
 * the one that fired in Preferences; it opens no window itself. The two label turns schedule each
 * other, so one call from Start keeps them alternating.
 */
#include "economy/TimerGiftIcon.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "economy/LivesModel.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/Utility.h"

namespace {
constexpr int kFireworksBooster = 6;
// Being 64-bit, this makes the product with an int minute count 64-bit as well.
constexpr std::int64_t kTicksPerMinute = 60 * engine::LocalClock::TicksPerSecond;
}  // namespace

std::string TimerGiftIcon::EndTimeKey(GiftType giftType) {
    // The key ends in the pack's GiftTypeName text, so changing that text would cut off windows
    // already saved.
    return std::string(kEndTimeKeyPrefix) + std::string(GiftTypeName(giftType));
}

int TimerGiftIcon::GetTimerPackTime(GiftType giftType) {
    const std::int64_t left = Utility::GetLeftTime(EndTimeKey(giftType));
    if (left <= 0) return 0;
    // Capped before the cast, since a very distant end time would not fit in an int.
    return static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max()));
}

void TimerGiftIcon::SetTimerPackTime(GiftType giftType, int minute) {
    const std::int64_t now = engine::DeviceInfo::Default().Clock().NowTicks();
    Utility::SaveTime(EndTimeKey(giftType), engine::LocalClock::FromTicks(now + minute * kTicksPerMinute));
}

bool TimerGiftIcon::ShowGiftPanel(GiftType giftType) {
    const GiftData::GiftPackData* pack = DataManager::FixedData().GetPack(giftType);
    return pack && ShowGiftPanel(*pack);
}

bool TimerGiftIcon::ShowGiftPanel(const GiftData::GiftPackData& pack) {
    // A group needs both its types and its values, so extra groups in the longer list are ignored:
    // three type groups with two value groups leave two to try.
    const std::size_t groups = std::min(pack.triggerTypes.size(), pack.triggerValues.size());
    for (std::size_t g = 0; g < groups; ++g) {
        const auto& types = pack.triggerTypes[g];
        const auto& values = pack.triggerValues[g];
        // Lists of different length make the group fail. Two empty lists match and leave no
        // condition to test, so such a group holds.
        bool holds = types.size() == values.size();
        for (std::size_t k = 0; holds && k < types.size(); ++k) holds = ConditionHolds(types[k], values[k]);
        const int index = static_cast<int>(g);
        // A group that has already fired is passed over and the search goes on. If groups 0 and 1
        // both hold and 0 has fired, group 1 is marked; one call marks at most one group.
        if (holds && GetGiftState(pack.giftType, index) == 0) {
            SetGiftState(pack.giftType, index, 1);
            return true;
        }
    }
    return false;
}

int TimerGiftIcon::GetGiftState(GiftType giftType, int index) {
    // A missing entry reads as 0, meaning not fired. The key uses the group's position, so
    // reordering a pack's groups would attach old marks to different conditions.
    return engine::Preferences::Store().GetInt(
        std::string(kGiftIndexKeyPrefix) + std::string(GiftTypeName(giftType)) + std::to_string(index), 0);
}

void TimerGiftIcon::SetGiftState(GiftType giftType, int index, int value) {
    engine::Preferences::Store().SetInt(
        std::string(kGiftIndexKeyPrefix) + std::string(GiftTypeName(giftType)) + std::to_string(index),
        value);
}

bool TimerGiftIcon::ConditionHolds(GiftData::TriggerType type, int value) {
    using T = GiftData::TriggerType;
    switch (type) {
        case T::LuncherCount:
            return LevelDataManager::GameStartTimes() >= value;
        case T::PassCount:
            // The value packs a level and a count as level * 100 + count: 1203 asks for at least 3
            // passes of level 12. The count can therefore be 99 at most. FailCount uses the same
            // packing.
            return DataManager::GetPassCount(value / 100) >= value % 100;
        case T::FailCount:
            return LevelDataManager::Instance().GetFailedTimeFromLevel(value / 100) >= value % 100;
        case T::GoldLessThan:
            return DataManager::GetGoldCount() < value;
        case T::LifeLessThan:
            return LivesModel::Instance().CurrentLives() < value;
        case T::UnlockLevel:
            return LevelDataManager::Instance().OpenLevelsCount() >= value;
        case T::ToolFireworkCount:
            // Inclusive, unlike the gold and life limits above: a value of 0 holds when no tool is
            // left.
            return DataManager::GetToolCount(kFireworksBooster) <= value;
        case T::HaveBoughtGold:
            return DataManager::GetBuyGoldCount() >= value;
        case T::ExitGoldShop:
            return DataManager::GetExitGoldCount() >= value;
    }
    return false;
}

int TimerGiftIcon::ShortestPackTime() {
    int shortest = 0;
    // Relies on the gift types being numbered from 1 to kGiftTypeCount without gaps.
    for (int value = 1; value <= kGiftTypeCount; ++value) {
        const int left = GetTimerPackTime(static_cast<GiftType>(value));
        // Zero stands for "none found yet", which works because open windows are positive: times
        // of 0, 500 and 120 give 120.
        if (left > 0 && (shortest == 0 || left < shortest)) shortest = left;
    }
    return shortest;
}

std::string TimerGiftIcon::TimeText(int seconds) {
    return Utility::GetWatchString(static_cast<double>(std::max(seconds, 0)));
}

void TimerGiftIcon::Start() {
    ShowIcon();
    InvokeRepeating("ShowIcon", 1, 1, [this] { ShowIcon(); });
    // The first turn slides timeText out, so the layout should start with that label in the
    // visible spot.
    Invoke("ShowOfferText", 1, [this] { ShowOfferText(); });
}

void TimerGiftIcon::Enter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

void TimerGiftIcon::ShowIcon() {
    const int left = ShortestPackTime();
    if (engine::GameObject* part = slot) part->SetActive(left > 0);
    if (engine::Text* text = timeText) text->SetText(TimeText(left));
}

void TimerGiftIcon::Swap(engine::Text* leaving, engine::Text* coming) {
    // The labels also fade out and in, since nothing clips the one that waits out of its spot.
    if (leaving) engine::Tweens::Fade(*leaving, 0, kTurnSlide);
    if (coming) engine::Tweens::Fade(*coming, 1, kTurnSlide);
    if (leaving) {
        engine::Transform& t = leaving->transform();
        // Once out at 40, the label jumps to -40 so that its next turn brings it in from below.
        // The slide takes 0.5 seconds and turns come 2 seconds apart, so the jump is done in time.
        // The callback keeps a reference to the transform, which must still exist then.
        engine::Tweens::LocalMoveY(t, kLabelAbove, kTurnSlide).OnComplete([&t] {
            engine::Vector3 p = t.localPosition();
            p.y = kLabelBelow;
            t.SetLocalPosition(p);
        });
    }
    if (coming) engine::Tweens::LocalMoveY(coming->transform(), kLabelShown, kTurnSlide);
}

void TimerGiftIcon::ShowOfferText() {
    Swap(timeText, offerText);
    // Each turn books only the next one. Calling either method from elsewhere would start a second
    // chain beside the first.
    Invoke("ShowTimeText", kTurnEvery, [this] { ShowTimeText(); });
}

void TimerGiftIcon::ShowTimeText() {
    Swap(offerText, timeText);
    Invoke("ShowOfferText", kTurnEvery, [this] { ShowOfferText(); });
}
