#include "foundation/MainScene.h"

#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/SceneMngr.h"

void MainScene::PlayGame() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneLevel();
}

void MainScene::MoreGame() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    // TODO(AdManager): when AdManager::isMoreGamesLoaded, enter PanelType::MoreGame through
    // PanelManager::instance instead of asking the Android side.
    SystemPorting::OpenMore();
    SystemPorting::onOpenMore.Raise();
}
