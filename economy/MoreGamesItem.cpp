/*
 * Shows or hides its own game object with the loaded state of the list, and the count's parent
 * with the number of untapped games.
 */
#include "economy/MoreGamesItem.h"

#include <string>

#include "economy/AdManager.h"
#include "foundation/AudioManager.h"
#include "foundation/UIManager.h"

void MoreGamesItem::Start() {
    // Subscribed in Start, not on enable, because RefreshContent can switch this object off; a
    // subscription dropped on disable would miss the event that shows it again.
    changed_ = AdManager::actionMoreGamesChanged.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void MoreGamesItem::OnDestroy() {
    changed_.Reset();
}

void MoreGamesItem::RefreshContent() {
    gameObject()->SetActive(AdManager::isMoreGamesLoaded);
    if (engine::Text* text = textCount) {
        text->SetText(std::to_string(AdManager::moreGameCount));
        if (engine::Transform* badge = text->transform().parent())
            badge->gameObject()->SetActive(AdManager::moreGameCount > 0);
    }
}

void MoreGamesItem::OnButtonMoreGamesTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
}
