/*
 * Decides whether the rate icon shows from the open level count and two stored flags, which must
 * both be 0. The check is repeated on each enable and whenever PanelRate::OnRate fires.
 */
#include "economy/GoodIcon.h"

#include "economy/PanelRate.h"
#include "engine/store/Preferences.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/SoundName.h"

void GoodIcon::OnEnable() {
    ShowIcon();
    // Enabling can happen repeatedly and disabling removes nothing, so the flag keeps the handler
    // from being added twice.
    if (listening) return;
    listening = true;
    // Tied to this component, so the handler goes when the icon is destroyed.
    PanelRate::OnRate.Add(this, [this] { ShowIcon(); });
}

void GoodIcon::ShowIcon() {
    engine::GameObject* icon = slot;
    if (!icon) return;
    const auto& store = engine::Preferences::Store();
    icon->SetActive(LevelDataManager::Instance().OpenLevelsCount() >= kMinOpenLevels &&
                    store.GetInt(PanelRate::kRateKey) == 0 && store.GetInt(PanelRate::kRateIconKey) == 0);
}

void GoodIcon::Rate() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UIRateUS);
}
