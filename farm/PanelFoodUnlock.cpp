/*
 * Offers the dish named by the static foodIndex and sells it for coins. UnLock stores the
 * purchase, announces it through OnUnlockEnd and closes the panel; with too few coins it opens the
 * coin shop and leaves this panel's dish unchanged.
 */
#include "farm/PanelFoodUnlock.h"

#include "farm/Cooking.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/ImageNum.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

void PanelFoodUnlock::OnEnter() {
    PanelBase::OnEnter();
    ShowFood();
}

void PanelFoodUnlock::ShowFood() {
    // The index is set from outside and is used unchecked on both arrays below.
    if (foodIndex < 0 || foodIndex >= kCookMenuTypeCount) return;
    const auto d = static_cast<size_t>(foodIndex);
    if (engine::Image* picture = foodImage) {
        picture->SetSprite(foodSprite[d]);
        ImageNum::SetNativeSize(*picture);
    }
    if (engine::Text* price = priceText) price->SetText(std::to_string(Cooking::foodPrice[d]));
}

void PanelFoodUnlock::UnLock() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (foodIndex < 0 || foodIndex >= kCookMenuTypeCount) return;
    PanelManager* panels = PanelManager::instance;
    const int price = Cooking::foodPrice[static_cast<size_t>(foodIndex)];
    if (DataManager::GetGoldCount() < price) {
        if (panels) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    DataManager::ChangeGoldCount(-price);
    DataManager::SetFoodStatus(foodIndex, true);
    // Raised only after the status is stored, because the cook menu's handler reads it at once to
    // remove the lock.
    OnUnlockEnd.Raise();
    if (panels) panels->ExitPanel();
}

void PanelFoodUnlock::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
