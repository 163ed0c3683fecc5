#include "rewards/PanelSpin.h"

#include "engine/store/Preferences.h"
#include "foundation/LevelDataManager.h"
#include "rewards/SpinIcon.h"

bool PanelSpin::ShouldShowSpin() {
    const int openLevels = LevelDataManager::Instance().OpenLevelsCount();
    for (int row = 0; row < kRowCount; ++row) {
        const int milestone = spinData[row][0];
        if (milestone > openLevels || SpinIcon::GetSpinOpen(milestone)) continue;
        SpinIcon::SetSpinOpen(milestone, true);
        SpinIcon::SetSpinEndTime(spinData[row][1]);
        index = row;
        auto& store = engine::Preferences::Store();
        const std::string tipKey = SpinPanelTipKey(row);
        if (store.GetInt(tipKey) == 1) return false;
        store.SetInt(tipKey, 1);
        return true;
    }
    return false;
}

std::string PanelSpin::SpinPanelTipKey(int row) {
    return kSpinPanelTipKey + std::to_string(row);
}
