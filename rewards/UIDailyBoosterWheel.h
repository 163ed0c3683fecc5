#pragma once
// The daily booster wheel, a panel of the second framework: the free spin when it is due, the wheel's
// slowing turn onto the drawn slot, then the grant, its announcement and the record of the day.
#include <array>
#include <string>

#include "boosters/BoosterType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UISuccessfullType.h"

class UIDailyBoosterWheel : public UIBasePanel {
public:
    static constexpr int kSlotCount = 7;
    // Slots 0 to 5 are drawn; the last one stands on the wheel but never comes.
    static constexpr int kDrawnSlots = 6;
    static constexpr float kSlotAngle = 45;
    static constexpr float kFullTurns = 5400;
    static constexpr float kSpinRate = 0.027f * 60.0f;
    static constexpr float kRefreshDelay = 2;
    // Text rows: "Congratulations!", "You have got"; slot i is named by row kSlotNameRow + i.
    static constexpr int kTitleRow = 22;
    static constexpr int kContentRow = 23;
    static constexpr int kSlotNameRow = 24;
    static inline const std::string kNormalTrigger = "normal";
    static inline const std::string kPressedTrigger = "pressed";

    static constexpr std::array<BoosterType, kSlotCount> kRewardItems = {
        BoosterType::Joker,         BoosterType::Hammer, BoosterType::AllFaceUp, BoosterType::ForeseeACard,
        BoosterType::RemoveBarrier, BoosterType::Undo,   BoosterType::Add5Cards,
    };

    // ---- Set in the layout ----
    // Turned about its z axis; slot i stands under the pointer after a turn of 45 x i degrees.
    engine::Ref<engine::GameObject> rectTransformWheel;
    engine::Ref<engine::Button> buttonSpin;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::GameObject> objComeBackLater;
    // Degrees; endAngle > 0 while the wheel turns.
    float endAngle = 0;
    float startAngle = 0;
    int rewardId = 0;
    std::array<BoosterType, kSlotCount> rewardItems = kRewardItems;

    // The shared popup's picture and content line for one slot.
    static UISuccessfullType PictureOf(BoosterType booster);
    static std::string ContentOf(int slot);
    // Adds the slot's booster or undo to the player's counts.
    void GrantSlot(int slot) const;

    void OnEnter() override;
    void RefreshContent() override;
    void Update() override;
    // The spin button.
    void OnButtonSpinTaped();

private:
    void SetSpinAnimator(bool on, const std::string& trigger = {});
    void StopSpin();
};
