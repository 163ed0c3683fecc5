/*
 * Opens the lives shop from an add button; the redraw it subscribes to and its one-second beat
 * change nothing on screen.
 */
#include "economy/Strength.h"

#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/SoundName.h"

void Strength::Awake() {
    instance = this;
    strengthChanged_ = DataManager::OnStrengthChange.Subscribe([this] { ShowStrength(); });
}

void Strength::OnEnable() {
    // Each showing starts a new beat, since the previous one ended when the widget was hidden.
    StartSequence(Timer());
}

void Strength::ShowStrength() {}

void Strength::ButtonAdd() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::LivesShop);
}

engine::Sequence Strength::Timer() {
    // Ends with the sequence itself when the widget is hidden or destroyed.
    for (;;) co_await engine::seconds(1);
}
