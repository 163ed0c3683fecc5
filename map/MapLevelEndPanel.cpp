#include "map/MapLevelEndPanel.h"

#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

}  // namespace

void MapLevelEndPanel::StopForLeave() {
    StopAllSequences();
}

void MapLevelEndPanel::Leave() {
    if (leaving_) return;
    leaving_ = true;
    StopForLeave();
    gameObject()->SetActive(false);
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneLevel();
}

void MapLevelEndPanel::Exit() {
    PlayTap();
    quietExit_ = true;
    if (PanelManager* panels = PanelManager::instance; panels && panels->IsOpen(this))
        panels->ExitPanel();
    else
        Leave();
    quietExit_ = false;
}

void MapLevelEndPanel::OnExit() {
    // Also the back key: hidden at once and back to the map, with the tap's sound unless Exit played it.
    if (!quietExit_) PlayTap();
    Leave();
}
