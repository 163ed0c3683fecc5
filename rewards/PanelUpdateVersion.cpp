#include "rewards/PanelUpdateVersion.h"

#include <string>

#include "economy/PanelBonusGet.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/PanelManager.h"

void PanelUpdateVersion::ButtonAwesome() {
    if (PanelManager* panels = PanelManager::instance) {
        panels->ExitPanel();
        // The panel manager outlives the closed notice.
        panels->Invoke("UpdateVersionAddGold", 0.5f, [] { PanelUpdateVersion::AddGoldOnce(); });
    }
}

void PanelUpdateVersion::AddGold() {
    AddGoldOnce();
}

bool PanelUpdateVersion::AddGoldOnce() {
    engine::KeyValueStore& store = engine::Preferences::Store();
    const std::string version = engine::DeviceInfo::Default().AppVersion();
    if (store.GetString(kPaidVersionKey) == version) return false;
    // The reward panel grants as it opens; the mark goes first, so a quit can never pay twice.
    store.SetString(kPaidVersionKey, version);
    BonusVector bonus{};
    bonus[PanelBonusGet::kCoins] = kCoins;
    PanelBonusGet::normalBonus = bonus;
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::BonusGet);
    return true;
}

void PanelUpdateVersion::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
