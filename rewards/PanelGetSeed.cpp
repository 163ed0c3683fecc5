/*
 * Plays the enter sound, shows the popup, fades its mask in and writes the static seed count as
 * text such as "x3"; the button closes it through the panel manager.
 */
#include "rewards/PanelGetSeed.h"

#include <string>

#include "engine/tween/ComponentTweens.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"

void PanelGetSeed::OnEnter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::PanelEnter);
    gameObject()->SetActive(true);
    if (engine::Image* dim = mask) engine::Tweens::Fade(*dim, kMaskAlpha, kMaskFade);
    if (engine::Text* text = seedCountText) text->SetText("x" + std::to_string(seedCount));
}

void PanelGetSeed::ButtonAwesome() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
