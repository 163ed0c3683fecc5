/*
 * Toggles the slot's content by the number of open levels: 9 hides it, 10 shows it. It listens
 * only between OnEnable and OnDisable.
 */
#include "economy/VideoItem.h"

#include "economy/SystemNotify.h"
#include "foundation/LevelDataManager.h"

void VideoItem::OnEnable() {
    videoStatusChanged_ = SystemNotify::actionVideoStatusChanged.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void VideoItem::OnDisable() {
    videoStatusChanged_.Reset();
}

void VideoItem::RefreshContent() {
    if (engine::GameObject* content = objContent)
        content->SetActive(LevelDataManager::Instance().OpenLevelsCount() > kMinOpenLevels);
}
