/*
 * Decides on each enabling whether the slot shows, from the open-level count, and answers a tap by
 * opening the ranking.
 */
#include "map/IconRank.h"

#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"

void IconRank::OnEnable() {
    if (slot) slot->SetActive(LevelDataManager::Instance().OpenLevelsCount() > kSlotAfterLevels);
}

void IconRank::EnterRank() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    SystemPorting::OpenRank();
}
