/*
 * Sets the panel's static type to Game before entering it; a missing audio or panel manager just
 * skips its step.
 */
#include "board/MenuButton.h"

#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelPause.h"

void MenuButton::ButtonPause() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    PanelPause::type = SettingType::Game;
    if (PanelManager* panels = PanelManager::instance.Get()) panels->EnterPanel(PanelType::UISetting);
}
