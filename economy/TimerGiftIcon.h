#pragma once
// The timed gift packs: each pack's saved offer window, the shortest time left that the icon shows,
// and the one-shot check of a pack's trigger groups.
#include <string>

#include "economy/GiftData.h"
#include "economy/GiftType.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class TimerGiftIcon : public engine::Component {
public:
    using GiftType = ::GiftType;

    static constexpr const char* kEndTimeKeyPrefix = "time_limited_gift_end_time";
    static constexpr const char* kGiftIndexKeyPrefix = "GiftIndex";
    static constexpr const char* kTimerGiftTypeKey = "TimerGiftType";

    // Whole seconds left in the pack's window by the device clock; 0 when unset or past.
    static int GetTimerPackTime(GiftType giftType);
    // Opens or moves the pack's window to end `minute` minutes from the device's now.
    static void SetTimerPackTime(GiftType giftType, int minute);

    // Nothing opens a pack here, so callers never stop on it.
    static bool ShowGiftPanel() { return false; }
    // Tries the pack's trigger groups in stored order; the first that holds and has not fired yet is
    // marked as fired and the answer is true.
    static bool ShowGiftPanel(GiftType giftType);
    static bool ShowGiftPanel(const GiftData::GiftPackData& pack);

    static int GetGiftState(GiftType giftType, int index);
    static void SetGiftState(GiftType giftType, int index, int value);

    // One condition of a trigger group against the player's saved progress.
    static bool ConditionHolds(GiftData::TriggerType type, int value);

    // The smallest positive time left over all packs; 0 when no window is open.
    static int ShortestPackTime();
    // The countdown label's text for `seconds` left: hours (not wrapped), minutes, seconds.
    static std::string TimeText(int seconds);

    static constexpr float kTurnSlide = 0.5f;
    static constexpr float kTurnEvery = 2;
    static constexpr float kLabelShown = 0;
    static constexpr float kLabelAbove = 40;
    static constexpr float kLabelBelow = -40;

    // Set in the layout: the visible part, and the countdown and offer labels sharing one spot.
    engine::Ref<engine::GameObject> slot;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> offerText;

    // The icon's tap: a sound only; the layout decides what else it opens.
    void Enter();
    // Shows the visible part while a window is open, with the shortest time left.
    void ShowIcon();
    // The two labels take turns: the one shown slides up and out, the other slides in from below.
    void ShowOfferText();
    void ShowTimeText();

    void Start() override;

private:
    static void Swap(engine::Text* leaving, engine::Text* coming);
    static std::string EndTimeKey(GiftType giftType);
};
