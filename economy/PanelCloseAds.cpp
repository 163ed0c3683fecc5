/*
 * Each entry hides the exit control and schedules its return through a named delayed call; buying
 * starts the purchase but does not itself close the panel.
 */
#include "economy/PanelCloseAds.h"

#include "economy/StoreItem.h"
#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"

void PanelCloseAds::OnEnter() {
    PanelBase::OnEnter();
    // Needed on every entry, since ShowExit from an earlier opening leaves the control active.
    if (engine::GameObject* exit = exitButton) exit->SetActive(false);
    // A reopening within the delay starts the wait afresh.
    CancelInvoke(kShowExitCall);
    Invoke(kShowExitCall, kExitDelay, [this] { ShowExit(); });
}

void PanelCloseAds::ShowExit() {
    if (engine::GameObject* exit = exitButton) exit->SetActive(true);
}

void PanelCloseAds::CloseAds() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    SystemPorting::BuyItem(StoreItem::kRemoveAds);
}

void PanelCloseAds::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
