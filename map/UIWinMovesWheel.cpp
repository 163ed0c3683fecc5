/*
 * Runs one spin of the prize wheel from the tap to the prize. A tap asks the model to take the
 * payment, then draws the prize slot and the target angle at once; the frames that follow only
 * turn the wheel towards that angle. endAngle is the state these steps share: above 0 the wheel is
 * turning, at 0 it rests. On arrival an odd slot shows the play-on button, while an even one
 * grants a booster and opens the success panel. The spin and close buttons are locked at the tap
 * and released on arrival.
 */
#include "map/UIWinMovesWheel.h"

#include <algorithm>
#include <string>

#include "board/GameManager.h"
#include "engine/core/Loop.h"
#include "engine/util/Random.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "map/PanelContinue.h"
#include "map/WinMovesWheelModel.h"

namespace {

constexpr int kTitleRow = 22;
constexpr int kContentRow = 23;
// Rows naming the boosters, by BoosterType value from 0.
constexpr int kBoosterNameRow = 170;
constexpr float kRedrawAfterGrant = 2;

void SetInteractable(engine::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void UIWinMovesWheel::OnEnter() {
    UIBasePanel::OnEnter();
    // Also drops a turn left over from an earlier showing: at 0, Update does nothing.
    endAngle = 0;
    if (engine::RectTransform* wheel = rectTransformWheel) wheel->transform().SetLocalEulerAngles({0, 0, 0});
    if (engine::Animator* a = spinAnimator) a->SetTrigger("normal");
    RefreshContent();
}

void UIWinMovesWheel::RefreshContent() {
    const int w = WinMovesWheelModel::Instance().GetNextSpinTime();
    if (engine::Button* spin = buttonSpin) spin->gameObject()->SetActive(true);
    SetInteractable(buttonSpin, true);
    SetInteractable(buttonClose, true);
    // The model's −1 counts as paid too; 0 alone is free.
    Show(objSpinFree, w == 0);
    Show(objSpinGems, w != 0);
    Show(objPlayOn, false);
}

void UIWinMovesWheel::OnButtonSpinTaped() {
    PlayEffect("button_taped");
    // Free or paid is the model's answer at this tap, not the label last drawn: after a free spin that
    // plays on the panel is not redrawn, and the next spin must cost coins.
    const WinMovesWheelModel::SpinPayment payment = WinMovesWheelModel::Instance().PaySpin();
    if (payment == WinMovesWheelModel::SpinPayment::NotEnoughCoins) {
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    Show(objSpinFree, false);
    Show(objSpinGems, true);
    PlayEffect("spin");
    engine::Random& random = engine::Random::Default();
    rewardId = random.Range(0, kDrawnSlots);
    // Slot 3 with an offset of -10 gives 5400 + 135 - 10 = 5525: fifteen full turns and 125
    // degrees. Slots are 45 degrees wide, so an offset of up to 20 stays within the half slot of
    // 22.5.
    endAngle = static_cast<float>(random.Range(-20, 20) + 45 * rewardId + kFullTurns);
    startAngle = 0;
    SetInteractable(buttonSpin, false);
    if (engine::Animator* a = spinAnimator) {
        a->SetEnabled(true);
        a->SetTrigger("pressed");
    }
    SetInteractable(buttonClose, false);
}

void UIWinMovesWheel::Update() {
    if (endAngle <= 0) return;
    // Covers a share of the angle still left, 0.027 per frame at 60 frames a second, so the wheel
    // slows down near the target. The cap of 1 keeps a long frame from overshooting it.
    startAngle += (endAngle - startAngle) * std::min(1.0f, loop().deltaTime() * kTurnPerFrame);
    if (endAngle <= startAngle + 1) EndSpin();
    if (engine::RectTransform* wheel = rectTransformWheel)
        wheel->transform().SetLocalEulerAngles({0, 0, startAngle});
}

void UIWinMovesWheel::EndSpin() {
    endAngle = 0;
    SetInteractable(buttonSpin, true);
    if (engine::Animator* a = spinAnimator) a->SetTrigger("normal");
    // The slot's parity decides, not its item, so rewardItems must keep kAdd5Cards in the odd
    // slots and boosters in the even ones.
    if (rewardId % 2 == 1) {
        Show(objPlayOn, true);
        PlayEffect("successful");
    } else {
        const int booster = rewardItems[static_cast<size_t>(rewardId)];
        UISuccessful::SetType(static_cast<UISuccessfullType>(booster + 1),
                              MultiLanguage::GetLanguageStringById(kTitleRow),
                              MultiLanguage::GetLanguageStringById(kContentRow) + " 1 " +
                                  MultiLanguage::GetLanguageStringById(kBoosterNameRow + booster));
        DataManager::ChangeToolCount(booster, 1);
        UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
        Invoke("RefreshContent", kRedrawAfterGrant, [this] { RefreshContent(); });
    }
    SetInteractable(buttonClose, true);
}

void UIWinMovesWheel::OnBackKey() {
    if (engine::Button* close = buttonClose; close && !close->interactable()) return;
    OnCloseButtonTaped();
}

void UIWinMovesWheel::OnButtonPlayOnTaped() {
    // Both panels leave at once, without their closing animations; the offer's own closing steps run.
    if (PanelContinue* offer = PanelContinue::Instance()) offer->OnCloseAnimationFinshied();
    OnCloseAnimationFinshied();
    PlayEffect("button_taped");
    if (GameManager* board = GameManager::instance) board->StartSequence(board->UseTool3(5, 0, 0));
}
