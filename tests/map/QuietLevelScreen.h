#pragma once
// For whole-scene tests that come back to the level screen and go on playing: every popup the level
// screen's pass could open (farm notice, new piggy bank, lucky spin, daily login) counts as shown, so
// none of them covers the board of the next level.
#include <string>

#include "economy/PiggyBankModel.h"
#include "engine/store/Preferences.h"
#include "map/Menu.h"
#include "rewards/DailyLoginMode.h"
#include "rewards/PanelSpin.h"

namespace maptest {

inline void MarkLevelScreenPopupsShown() {
    engine::KeyValueStore& store = engine::Preferences::Store();
    store.SetInt(Menu::kChickenHasOpenKey, 1);
    PiggyBankModel::Instance().SetNewReaded();
    for (int row = 0; row < PanelSpin::kRowCount; ++row) {
        store.SetInt("SpinOpen" + std::to_string(PanelSpin::spinData[row][0]), 1);
        store.SetInt(PanelSpin::kSpinPanelTipKey + std::to_string(row), 1);
    }
    DailyLoginMode::Instance().SavePopUpTime();
}

}  // namespace maptest
