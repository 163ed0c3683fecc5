/*
 * Pays out the piggy by handing its amount to the reward panel through that panel's static fields,
 * which are filled before it is entered.
 */
#include "economy/PanelPiggyBankBonus.h"

#include "economy/BonusVector.h"
#include "economy/PanelBonusGet.h"
#include "economy/PiggyBankModel.h"
#include "engine/store/Preferences.h"
#include "foundation/PanelManager.h"

void PanelPiggyBankBonus::GetBonus() {
    engine::Preferences::Store().SetInt(kPiggyBankOpenKey, 0);
    PanelManager* panels = PanelManager::instance;
    if (panels) panels->ExitPanel();
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    BonusVector bonus{};
    bonus[0] = piggy.CurrentGems();
    PanelBonusGet::normalBonus = bonus;
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    if (panels) panels->EnterPanel(PanelType::BonusGet);
    // Emptied last, because entry 0 of the bonus is read from this amount.
    piggy.SetCurrentGems(0);
}
