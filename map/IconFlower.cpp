/*
 * Decides on each enabling whether the slot shows, from the current flower count, and answers a
 * tap with a sound and the flowers panel.
 */
#include "map/IconFlower.h"

#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

void IconFlower::OnEnable() {
    if (slot) slot->SetActive(DataManager::GetFlowerCount() > 1);
}

void IconFlower::EnterFlowerPanel() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UIFlowers);
}
