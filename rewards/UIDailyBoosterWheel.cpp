/*
 * Runs the daily wheel, whose prize is settled at the tap and not by where the wheel stops.
 * OnButtonSpinTaped draws the slot and works out the angle that brings it under the pointer,
 * Update eases the wheel towards that angle, and StopSpin announces and grants the drawn slot and
 * records the day. endAngle is the shared state: above zero a turn is running, and zero means
 * rest. RefreshContent shows either the spin button or the come-back note.
 */
#include "rewards/UIDailyBoosterWheel.h"

#include <algorithm>
#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/core/Loop.h"
#include "engine/util/Random.h"
#include "foundation/DataManager.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "rewards/DailyBoosterWheelModel.h"

namespace {

const std::string& Row(int row) {
    return MultiLanguage::GetLanguageStringById(row);
}

void SetWheelAngle(const engine::Ref<engine::GameObject>& wheel, float degrees) {
    if (engine::GameObject* w = wheel.Get()) w->transform().SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

// Relies on the pictures following the order of BoosterType, one place further on; reordering
// either enum breaks the match.
UISuccessfullType UIDailyBoosterWheel::PictureOf(BoosterType booster) {
    return static_cast<UISuccessfullType>(static_cast<int>(booster) + 1);
}

std::string UIDailyBoosterWheel::ContentOf(int slot) {
    return Row(kContentRow) + " 1 " + Row(kSlotNameRow + slot);
}

void UIDailyBoosterWheel::GrantSlot(int slot) const {
    const BoosterType booster = rewardItems[static_cast<std::size_t>(slot)];
    // Undo has a counter of its own; the other boosters share the tool counts, indexed by their
    // enum value.
    if (booster == BoosterType::Undo)
        DataManager::ChangeUnDoCount(1);
    else
        DataManager::ChangeToolCount(static_cast<int>(booster), 1);
}

void UIDailyBoosterWheel::OnEnter() {
    UIBasePanel::OnEnter();
    // A turn left unfinished at an earlier showing is dropped here, without a prize.
    endAngle = 0;
    SetWheelAngle(rectTransformWheel, 0);
    RefreshContent();
}

void UIDailyBoosterWheel::SetSpinAnimator(bool on, const std::string& trigger) {
    engine::Button* spin = buttonSpin;
    engine::Animator* animator = spin ? spin->gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    animator->SetEnabled(on);
    if (!trigger.empty()) animator->SetTrigger(trigger);
}

void UIDailyBoosterWheel::RefreshContent() {
    const bool due = DailyBoosterWheelModel::Instance().GetNextSpinTime() == 0;
    if (engine::Button* spin = buttonSpin) {
        spin->gameObject()->SetActive(due);
        spin->SetInteractable(due);
    }
    SetSpinAnimator(due);
    if (!due)
        if (engine::Button* close = buttonClose) close->SetInteractable(true);
    if (engine::GameObject* note = objComeBackLater) note->SetActive(!due);
}

void UIDailyBoosterWheel::OnButtonSpinTaped() {
    // Only a due spin turns the wheel, and only one at a time: a tap that slipped through after the
    // day was recorded, or during a turn, would grant a second prize.
    if (endAngle > 0 || DailyBoosterWheelModel::Instance().GetNextSpinTime() != 0) return;
    PlayEffect("button_taped");
    PlayEffect("spin");
    engine::Random& random = engine::Random::Default();
    rewardId = random.Range(0, kDrawnSlots);
    // For slot 2 this is 5400 + 90, shifted by up to 20 degrees: fifteen full turns, then a stop
    // near 90. The shift stays below half a slot, 22.5 degrees, so the pointer remains on the
    // drawn slot.
    endAngle =
        static_cast<float>(random.Range(-20, 20)) + kSlotAngle * static_cast<float>(rewardId) + kFullTurns;
    startAngle = 0;
    if (engine::Button* spin = buttonSpin) spin->SetInteractable(false);
    SetSpinAnimator(true, kPressedTrigger);
    if (engine::Button* close = buttonClose) close->SetInteractable(false);
}

void UIDailyBoosterWheel::Update() {
    if (endAngle <= 0) return;
    // Each frame covers a share of the remaining way, 0.027 at 60 frames per second, so the wheel
    // slows as it nears the end. The limit of 1 keeps a long frame from overshooting.
    const float step = std::min(1.0f, loop().deltaTime() * kSpinRate);
    startAngle += (endAngle - startAngle) * step;
    // The easing only creeps towards the end angle, so a gap of one degree counts as arrived.
    // startAngle is left alone by StopSpin and still gives the final position below.
    if (endAngle <= startAngle + 1) StopSpin();
    SetWheelAngle(rectTransformWheel, startAngle);
}

void UIDailyBoosterWheel::StopSpin() {
    // Cleared first, since Update would otherwise call StopSpin again on the next frame and grant
    // another prize.
    endAngle = 0;
    if (engine::Button* spin = buttonSpin) spin->SetInteractable(true);
    const BoosterType booster = rewardItems[static_cast<std::size_t>(rewardId)];
    UISuccessful::SetType(PictureOf(booster), Row(kTitleRow), ContentOf(rewardId));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    GrantSlot(rewardId);
    DailyBoosterWheelModel::Instance().SaveSpinTime();
    if (engine::Button* close = buttonClose) close->SetInteractable(true);
    // The spin button stays on show for two seconds before the redraw hides it. The day is already
    // recorded, so a tap in between is refused.
    Invoke("RefreshContent", kRefreshDelay, [this] { RefreshContent(); });
    SetSpinAnimator(true, kNormalTrigger);
}
