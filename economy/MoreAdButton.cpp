/*
 * Follows the loaded state of the more-games list while enabled: OnEnable subscribes and also
 * refreshes directly, which covers a change that came while the component was disabled, and
 * OnDisable drops the subscription.
 */
#include "economy/MoreAdButton.h"

#include "economy/AdManager.h"
#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/UIManager.h"

void MoreAdButton::OnEnable() {
    changed_ = AdManager::actionMoreGamesChanged.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void MoreAdButton::OnDisable() {
    changed_.Reset();
}

void MoreAdButton::RefreshContent() {
    if (engine::GameObject* content = objContent) content->SetActive(AdManager::isMoreGamesLoaded);
}

void MoreAdButton::OnButtonMoreTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (AdManager::isMoreGamesLoaded)
        UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
    else
        SystemPorting::OpenMore();
}
