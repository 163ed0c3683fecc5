/*
 * Shows a one-time video offer steered by two static fields that are set before it opens.
 * OpenIfDue enters the panel if the flag is up, and OnEnter uses the flag up and picks the box
 * picture.
 */
#include "rewards/PanelBoxAgain.h"

#include <algorithm>

#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "economy/VideoBonusType.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"

void PanelBoxAgain::OpenIfDue() {
    PanelManager* panels = PanelManager::instance;
    if (!openBoxAgain || !panels) return;
    engine::GameObject* object = panels->gameObject()->FindChild(kLayoutName);
    if (auto* offer = object ? object->GetComponent<PanelBoxAgain>() : nullptr) panels->EnterPanel(offer);
}

void PanelBoxAgain::OnEnter() {
    PanelBase::OnEnter();
    // From here OpenIfDue does nothing until the flag is raised again.
    openBoxAgain = false;
    if (engine::Image* image = boxImage)
        image->SetSprite(boxSprite[static_cast<std::size_t>(std::clamp(boxType, 0, 1))]);
}

void PanelBoxAgain::WatchVideo() {
    Exit();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    // The kind is recorded before the ad is requested.
    SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::BoxAgain);
    SystemPorting::OpenVideoAd();
}

void PanelBoxAgain::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
