#include "economy/PanelRate.h"

#include "economy/SystemPorting.h"
#include "engine/store/Preferences.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/SoundName.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

void ExitTop() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

}  // namespace

void PanelRate::OnEnter() {
    PanelBase::OnEnter();
    // Each opening starts with the exit hidden, also after an earlier opening showed it.
    if (engine::GameObject* exit = exitButton) exit->SetActive(false);
    CancelInvoke(kShowExitCall);
    Invoke(kShowExitCall, kShowExitDelay, [this] { ShowExit(); });
}

void PanelRate::Star1_4() {
    PlayTap();
    ExitTop();
    engine::Preferences::Store().SetInt(kRateIconKey, 1);
    OnRate.Raise();
}

void PanelRate::Star5() {
    PlayTap();
    engine::Preferences::Store().SetInt(kRateKey, 1);
    // Nothing comes back from the rating page; the prompt closes whatever the phone does.
    SystemPorting::Open5Star();
    ExitTop();
    engine::Preferences::Store().SetInt(kRateIconKey, 1);
    OnRate.Raise();
}

void PanelRate::Exit() {
    ExitTop();
    if (shoudPopUpPlay) {
        shoudPopUpPlay = false;
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UIPlayGoal);
    }
}

void PanelRate::ShowExit() {
    if (engine::GameObject* exit = exitButton) exit->SetActive(true);
}
