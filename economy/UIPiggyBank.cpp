/*
 * Shows the piggy bank's savings, sells them and pays them out as coins. RefreshContent draws the
 * popup from the model's status, and OnButtonCollectTaped locks the button and starts the store
 * purchase. NotifyUserHaveBought then pays out and releases the lock; without it, a timer does so.
 * purchasePending is that lock, and RefreshContent respects it.
 */
#include "economy/UIPiggyBank.h"

#include <string>

#include "economy/PanelWait.h"
#include "economy/PiggyBankModel.h"
#include "economy/SystemPorting.h"
#include "engine/anim/Animator.h"
#include "foundation/DataManager.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"

namespace {

void SetRow(engine::Text* text, int row) {
    if (text) text->SetText(MultiLanguage::GetLanguageStringById(row));
}

}  // namespace

void UIPiggyBank::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

void UIPiggyBank::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
}

void UIPiggyBank::RefreshContent() {
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    engine::Button* button = buttonCollect;
    engine::SkeletonAnimation* piggyView = skeletonGraphicPiggy;
    engine::Animator* buttonAnimator = button ? button->GetComponent<engine::Animator>() : nullptr;

    // Off by default; only the ReadyToBuy and Full cases turn it on, and only while no purchase is
    // pending.
    if (button) button->SetInteractable(false);
    const bool buyable = !purchasePending;
    if (engine::Text* text = textGemsCount) text->SetText(std::to_string(piggy.CurrentGems()));
    // A single play as the starting point; the ready and full cases replace it with a looping
    // animation.
    if (piggyView) piggyView->SetAnimation(0, "animation", false);
    SetRow(textDes, kTotalRow);

    switch (piggy.GetStatus()) {
        case PiggyStatus::NotReady:
        case PiggyStatus::NewPiggy:
        case PiggyStatus::CanNotBuy:
            SetRow(textBold, kSavingBoldRow);
            SetRow(textInfo, kSavingInfoRow);
            if (buttonAnimator) buttonAnimator->SetEnabled(false);
            break;
        case PiggyStatus::ReadyToBuy:
            SetRow(textBold, kReadyBoldRow);
            SetRow(textInfo, kReadyInfoRow);
            if (button) button->SetInteractable(buyable);
            if (piggyView) piggyView->SetAnimation(0, "standy", true);
            if (buttonAnimator) buttonAnimator->SetEnabled(true);
            break;
        case PiggyStatus::Full:
            SetRow(textBold, kFullBoldRow);
            SetRow(textInfo, kFullInfoRow);
            if (piggyView) piggyView->SetAnimation(0, "animation", true);
            SetRow(textDes, kFullRow);
            if (buttonAnimator) buttonAnimator->SetEnabled(true);
            if (button) button->SetInteractable(buyable);
            break;
    }
}

void UIPiggyBank::OnButtonCollectTaped() {
    // One purchase at a time, and only of a piggy that can be bought: a second tap while the first
    // waits, or on a piggy already paid out, would buy it again for nothing.
    if (purchasePending || PanelWait::IsWaiting() || !PiggyBankModel::Instance().CanBuy()) return;
    PlayEffect("button_taped");
    // Set before the request goes out, so a refresh in the meantime cannot enable the button
    // again.
    purchasePending = true;
    if (engine::Button* button = buttonCollect) button->SetInteractable(false);
    SystemPorting::BuyItem(kStoreItem);
    // No answer from the store: the waiting panel gives up after its time, and so does the lock.
    Invoke("RefreshContent", PanelWait::kSelfCloseDelay + 0.1f, [this] {
        // Cleared before the refresh, which reads it to decide whether the button can be tapped.
        purchasePending = false;
        RefreshContent();
    });
}

void UIPiggyBank::NotifyUserHaveBought() {
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    // Read before the model is emptied, because both the message and the payout need it: with 500
    // gems the text says 500, the gold grows by 500 and the gems then drop to 0.
    const int coins = piggy.CurrentGems();
    UISuccessful::title = MultiLanguage::GetLanguageStringById(kCongratulationsRow);
    UISuccessful::content = MultiLanguage::GetLanguageStringById(kYouHaveGotRow) + " " +
                            std::to_string(coins) + " " + MultiLanguage::GetLanguageStringById(kCoinsRow);
    UISuccessful::type = UISuccessfullType::Coins;
    // Opened after its static title, content and type are set, so they are in place when the panel
    // appears.
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    // The payout does not depend on the popup, so it also happens when no instance exists.
    DataManager::ChangeGoldCount(coins);
    piggy.SetCurrentGems(0);
    piggy.SetPiggyBought();
    // The popup under the payout shows the next piggy now, not the coins just paid out.
    if (UIPiggyBank* popup = Instance()) {
        // Otherwise the old timer could fire during a later purchase and release that purchase's
        // lock too early.
        popup->CancelInvoke("RefreshContent");
        popup->purchasePending = false;
        popup->RefreshContent();
    }
}
