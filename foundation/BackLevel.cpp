/*
 * Plays the tap sound, then asks for the level scene; each step is skipped when its manager is
 * absent.
 */
#include "foundation/BackLevel.h"

#include "foundation/AudioManager.h"
#include "foundation/SceneMngr.h"

void BackLevel::BackToLevelScene() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneLevel();
}
