/*
 * Shows the coin video count as text, bar and Joker picture, and opens the free-video panel. The
 * subscription runs from Awake to OnDestroy, so the count is followed even while the object is
 * disabled.
 */
#include "economy/EnterVideo.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

void EnterVideo::Awake() {
    videoCountChanged_ = DataManager::OnVideoCountChange.Subscribe([this] { ShowCount(); });
}

void EnterVideo::OnEnable() {
    ShowCount();
}

void EnterVideo::OnDestroy() {
    videoCountChanged_.Reset();
}

void EnterVideo::ShowCount() {
    const int count = DataManager::GetVideoCount();
    if (engine::Text* text = countText) text->SetText(std::to_string(count) + "/5");
    if (engine::Image* fill = slider)
        fill->SetFillAmount(static_cast<float>(count) / static_cast<float>(DataManager::videoCountMax));
    if (engine::Image* joker = imgJoker) joker->gameObject()->SetActive(count < DataManager::videoCountMax);
}

void EnterVideo::Enter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::FreeCoinsAndBoosters);
}
