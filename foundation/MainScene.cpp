/*
 * Each handler plays the tap sound first, then leaves the scene or opens the other games; a
 * manager that does not exist is skipped.
 */
#include "foundation/MainScene.h"

#include "economy/AdManager.h"
#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"

void MainScene::PlayGame() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneLevel();
}

void MainScene::MoreGame() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (AdManager::isMoreGamesLoaded) {
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::MoreGame);
    } else {
        SystemPorting::OpenMore();
    }
    // Raised on both branches, even when there is no panel manager to open the list.
    SystemPorting::onOpenMore.Raise();
}
