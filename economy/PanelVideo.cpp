/*
 * Shows the day's video count as text and as a filled bar, and requests a rewarded video. Both
 * video buttons take the same path: tap sound, readiness check, close, request.
 */
#include "economy/PanelVideo.h"

#include <string>

#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

// With no video ready the tap says so, as the lives shop does, instead of doing nothing.
bool NoVideoReady() {
    if (SystemNotify::isVideoReady) return false;
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::PassVideoNotReady);
    return true;
}

}  // namespace

void PanelVideo::OnEnter() {
    PanelBase::OnEnter();
    ShowCount();
}

void PanelVideo::ShowCount() {
    const int count = DataManager::GetVideoCount();
    if (engine::Text* text = countText) text->SetText(std::to_string(count) + "/5");
    // Both counts are cast first, because integer division would give 0 for every count below the
    // maximum.
    if (engine::Image* fill = slider)
        fill->SetFillAmount(static_cast<float>(count) / static_cast<float>(DataManager::videoCountMax));
}

void PanelVideo::WatchVideo() {
    PlayTap();
    // The check comes before Exit, so this panel stays open beneath the not-ready message.
    if (NoVideoReady()) return;
    Exit();
    SystemPorting::OpenVideoAd();
}

void PanelVideo::VideoAgain() {
    PlayTap();
    if (NoVideoReady()) return;
    Exit();
    SystemPorting::OpenVideoAd();
}

void PanelVideo::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
