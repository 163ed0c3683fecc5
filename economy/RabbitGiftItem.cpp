#include "economy/RabbitGiftItem.h"

#include "engine/scene/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"

bool RabbitGiftItem::ShowsAt(int openLevels) {
    return openLevels > kBlock && openLevels % kBlock <= kShownPastBlock;
}

void RabbitGiftItem::RefreshContent() {
    gameObject()->SetActive(ShowsAt(LevelDataManager::Instance().OpenLevelsCount()));
}

void RabbitGiftItem::OnButtonTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::SweetGift);
}

void RabbitGiftItem::Awake() {
    // The repeated check goes on while the icon is hidden, so it comes back by itself.
    RefreshContent();
    InvokeRepeating("RefreshContent", 1, 1, [this] { RefreshContent(); });
}
