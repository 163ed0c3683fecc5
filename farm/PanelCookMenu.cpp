/*
 * Keeps the dish menu in step with the stored unlocks and routes a tapped dish to its next panel.
 * ShowStatus runs on entry and again whenever PanelFoodUnlock raises OnUnlockEnd, so a bought dish
 * loses its lock overlay. FoodButton hands the dish over through the target panel's static
 * foodIndex.
 */
#include "farm/PanelCookMenu.h"

#include "farm/Cooking.h"
#include "farm/PanelCooking.h"
#include "farm/PanelFoodUnlock.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

void PanelCookMenu::GetData() {
    PanelBase::GetData();
    // A second subscription would run ShowStatus twice for each purchase.
    if (subscribed_) return;
    subscribed_ = true;
    PanelFoodUnlock::OnUnlockEnd.Add(this, [this] { ShowStatus(); });
}

void PanelCookMenu::OnEnter() {
    PanelBase::OnEnter();
    ShowStatus();
}

void PanelCookMenu::ShowStatus() {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    // Only ever sets true, so a dish bought before its level is reached stays unlocked.
    for (int d = 0; d < kCookMenuTypeCount; ++d)
        if (open >= Cooking::unlockFoodLevel[static_cast<size_t>(d)]) DataManager::SetFoodStatus(d, true);
    for (int d = 0; d < kCookMenuTypeCount; ++d)
        if (engine::GameObject* lock = foodLock[static_cast<size_t>(d)])
            lock->SetActive(!DataManager::GetFoodStatus(d));
}

void PanelCookMenu::FoodButton(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (index < 0 || index >= kCookMenuTypeCount) return;
    PanelManager* panels = PanelManager::instance;
    if (DataManager::GetFoodStatus(index)) {
        // Set before the panel is entered, because PanelCooking::OnEnter already reads it.
        PanelCooking::foodIndex = index;
        if (panels) panels->EnterPanel(PanelType::Cooking);
    } else {
        PanelFoodUnlock::foodIndex = index;
        if (panels) panels->EnterPanel(PanelType::CookingUnlockFood);
    }
}

void PanelCookMenu::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
