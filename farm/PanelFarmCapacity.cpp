/*
 * Shows the farm's capacity, star row and next price, and sells one expansion at a time. The
 * stored farm level drives the selling: it picks the entry of priceValue that ShowPrice displays
 * and Expand parses and charges, so label and charge come from the same text. Level 0 is the
 * exception in display only.
 */
#include "farm/PanelFarmCapacity.h"

#include <algorithm>
#include <charconv>

#include "farm/FeedController.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "localization/MultiLanguage.h"

namespace {

// Keeps any level inside the table: with 10 entries, level -1 gives 0 and level 12 gives 9. The
// count must be at least 1, as std::clamp needs its lower bound not above the upper.
size_t LevelEntry(int level, size_t count) {
    return static_cast<size_t>(std::clamp(level, 0, static_cast<int>(count) - 1));
}

}  // namespace

void PanelFarmCapacity::OnEnter() {
    PanelBase::OnEnter();
    ShowStar();
    ShowCapacity();
    ShowPrice();
}

void PanelFarmCapacity::ShowStar() {
    const int stars = DataManager::GetFarmCapacity() / 10;
    // The comparison includes the star at index stars, so a capacity of 25 gives 2 and lights
    // stars 0, 1 and 2.
    for (size_t i = 0; i < star.size(); ++i)
        if (engine::GameObject* s = star[i]) s->SetActive(static_cast<int>(i) <= stars);
}

void PanelFarmCapacity::ShowCapacity() {
    const int capacity = DataManager::GetFarmCapacity();
    // Label 0 shows the current capacity and each further label one more: 12, then 13.
    for (size_t i = 0; i < capacityText.size(); ++i)
        if (engine::Text* label = capacityText[i])
            label->SetText(std::to_string(capacity + static_cast<int>(i)));
}

void PanelFarmCapacity::ShowPrice() {
    engine::Text* label = priceText;
    if (!label) return;
    const int level = DataManager::GetFarmLevel();
    label->SetText(level == 0 ? MultiLanguage::GetLanguageStringById(kFreeRow)
                              : priceValue[LevelEntry(level, priceValue.size())]);
}

void PanelFarmCapacity::Expand() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    const int level = DataManager::GetFarmLevel();
    if (level > kLastLevel) return;
    const std::string& text = priceValue[LevelEntry(level, priceValue.size())];
    // Stays 0 when the text doesn't start with a number, so the entries for levels 0 to 8 must be
    // plain digits.
    int price = 0;
    std::from_chars(text.data(), text.data() + text.size(), price);
    if (DataManager::GetGoldCount() < price) {
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
    } else {
        DataManager::ChangeGoldCount(-price);
        DataManager::SetFarmCapacity(1);
        DataManager::SetFarmLevel(1);
        ShowCapacity();
        if (FeedController* farm = FeedController::instance) farm->AddAnimalBonus();
    }
    // Reached on both branches; after a purchase at level 1 the label moves from 120 to 250.
    ShowPrice();
}

void PanelFarmCapacity::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
