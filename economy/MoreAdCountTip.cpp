/*
 * Mirrors AdManager::moreGameCount in a badge that is hidden at 0, refreshed on enable and again
 * at each change event until OnDisable drops the subscription.
 */
#include "economy/MoreAdCountTip.h"

#include <string>

#include "economy/AdManager.h"
#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"

void MoreAdCountTip::OnEnable() {
    changed_ = AdManager::actionMoreGamesChanged.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void MoreAdCountTip::OnDisable() {
    changed_.Reset();
}

void MoreAdCountTip::RefreshContent() {
    if (engine::Text* text = textCount) text->SetText(std::to_string(AdManager::moreGameCount));
    if (engine::GameObject* content = objContent) content->SetActive(AdManager::moreGameCount > 0);
}

void MoreAdCountTip::OnButtonMoreTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (AdManager::isMoreGamesLoaded) {
        // The external page depends only on the list not being loaded; with a loaded list but no
        // PanelManager, the tap just plays its sound.
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::MoreGame);
    } else {
        SystemPorting::OpenMore();
    }
}
