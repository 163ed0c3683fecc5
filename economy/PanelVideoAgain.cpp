#include "economy/PanelVideoAgain.h"

#include "economy/BottomAds.h"
#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

}  // namespace

void PanelVideoAgain::WatchVideo() {
    PlayTap();
    Exit();
    SystemPorting::OpenVideoAd();
}

void PanelVideoAgain::VideoAgain() {
    PlayTap();
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    Exit();
    SystemPorting::OpenVideoAd();
}

void PanelVideoAgain::Exit() {
    // The panel's own exit first; closing the top panel then runs it once more.
    PanelBase::OnExit();
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
