#include "economy/PanelVideo.h"

#include <string>

#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

}  // namespace

void PanelVideo::OnEnter() {
    PanelBase::OnEnter();
    ShowCount();
}

void PanelVideo::ShowCount() {
    const int count = DataManager::GetVideoCount();
    if (engine::Text* text = countText) text->SetText(std::to_string(count) + "/5");
    if (engine::Image* fill = slider)
        fill->SetFillAmount(static_cast<float>(count) / static_cast<float>(DataManager::videoCountMax));
}

void PanelVideo::WatchVideo() {
    PlayTap();
    Exit();
    SystemPorting::OpenVideoAd();
}

void PanelVideo::VideoAgain() {
    PlayTap();
    Exit();
    SystemPorting::OpenVideoAd();
}

void PanelVideo::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
