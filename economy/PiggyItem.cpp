/*
 * Draws the piggy button from PiggyBankModel, taking the coins and the status anew on every
 * refresh. It listens to changeAction only between OnEnable and OnDisable, so the refresh in
 * OnEnable picks up whatever changed in the meantime. A tap opens the popup and leaves the model
 * alone.
 */
#include "economy/PiggyItem.h"

#include <string>

#include "economy/PiggyBankModel.h"
#include "foundation/AudioManager.h"
#include "foundation/UIManager.h"

void PiggyItem::RefreshContent() {
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    if (engine::Text* text = textCount) text->SetText(std::to_string(piggy.CurrentGems()));
    const PiggyStatus status = piggy.GetStatus();
    const bool full = status == PiggyStatus::Full;
    // The looks below are still set when this hides the content.
    if (engine::GameObject* content = objContent) content->SetActive(status != PiggyStatus::NotReady);
    if (engine::GameObject* normal = objNormal) normal->SetActive(!full);
    if (engine::GameObject* fullLook = objFull) fullLook->SetActive(full);
    if (engine::SkeletonAnimation* piggyView = sgPiggy)
        piggyView->SetAnimation(0, full ? "animation" : "standy", true);
}

void PiggyItem::OnButtonPiggyTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
}

void PiggyItem::OnEnable() {
    RefreshContent();
    changed_ = PiggyBankModel::Instance().changeAction.Subscribe([this] { RefreshContent(); });
}

void PiggyItem::OnDisable() {
    changed_.Reset();
}
