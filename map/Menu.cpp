#include "map/Menu.h"

#include "economy/PiggyBankModel.h"
#include "engine/store/Preferences.h"
#include "foundation/LevelDataManager.h"
#include "rewards/StarChestModel.h"

bool Menu::CanStarsFly(int level) {
    if (LevelDataManager::Instance().IsStarCollected(level)) return false;
    return StarChestModel::Instance().GetStarCount() < StarChestModel::MAX_STARS;
}

bool Menu::IsFarmNoticeDue() {
    return LevelDataManager::Instance().OpenLevelsCount() >= kFarmOpenLevel &&
           engine::Preferences::Store().GetInt(kChickenHasOpenKey, 0) == 0;
}

bool Menu::IsNewPiggyDue() {
    return PiggyBankModel::Instance().GetStatus() == PiggyStatus::NewPiggy;
}
