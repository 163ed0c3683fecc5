/*
 * Plays the tap sound and then opens the sweet-gift panel, skipping either step when its manager
 * does not exist.
 */
#include "economy/BallCatGiftIcon.h"

#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"

void BallCatGiftIcon::Enter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::SweetGift);
}
