/*
 * Sells units of the material named by the static materialIndex, limited by the room left in the
 * stock. ShowMaterial prices the full packs, while Buy first cuts the pack to what fits and
 * charges only that, so the coins taken can be less than the label shows. A purchase raises
 * OnBuyEnd and opens the success panel; a full stock or too few coins changes nothing and opens a
 * notice or the coin shop.
 */
#include "farm/PanelMaterialShop.h"

#include <algorithm>

#include "farm/Cooking.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/ImageNum.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UISuccessful.h"
#include "foundation/UITips.h"
#include "localization/MultiLanguage.h"

// Position matters: Buy picks the entry at language id minus 1, so entries can't be reordered or
// dropped on their own.
const std::array<std::string_view, 20> PanelMaterialShop::kBagFullNotice = {
    "The bag is full",
    "La mochila está llena",
    "A mochila está cheia",
    "الحقيبة ممتلئة",
    "Le sac à dos est plein",
    "バックパックがいっぱいです",
    "Der Rucksack ist voll",
    "가방이 가득 찼습니다",
    "背包已滿",
    "बस्ता भरा हुआ है",
    "Рюкзак полон",
    "Lo zaino è pieno",
    "Tas sudah penuh",
    "Çanta dolu",
    "De rugzak is vol",
    "Ryggsäcken är full",
    "Rucsacul este plin",
    "Plecak jest pełny",
    "Το σακίδιο είναι γεμάτο",
    "A hátizsák tele van",
};

namespace {

bool ValidMaterial(int m) {
    return m >= 0 && m < kCookMaterialCount;
}

}  // namespace

void PanelMaterialShop::OnEnter() {
    PanelBase::OnEnter();
    ShowMaterial();
}

void PanelMaterialShop::ShowMaterial() {
    if (!ValidMaterial(materialIndex)) return;
    const auto m = static_cast<size_t>(materialIndex);
    for (const auto& image : materialImage)
        if (engine::Image* picture = image) {
            picture->SetSprite(materialSprite[m]);
            ImageNum::SetNativeSize(*picture);
        }
    for (size_t j = 0; j < materialPrice.size(); ++j) {
        // A price label beyond the known packs falls back to the price of a single unit.
        const int units = j < Cooking::packUnits.size() ? Cooking::packUnits[j] : 1;
        if (engine::Text* price = materialPrice[j])
            price->SetText(std::to_string(Cooking::materialPrice[m] * units));
    }
    if (engine::Text* title = textTitle) title->SetText(Cooking::MaterialName(materialIndex));
}

void PanelMaterialShop::Buy(int count) {
    AudioManager* audio = AudioManager::Instance();
    if (!ValidMaterial(materialIndex) || count <= 0) return;
    const int price = Cooking::materialPrice[static_cast<size_t>(materialIndex)];
    const int room = DataManager::materialMax - DataManager::GetMaterialCount(materialIndex);
    // With a limit of 99, 97 held and a pack of 10, room is 2 and 2 units are bought. The inner
    // max turns a negative room into 0, since std::clamp needs an upper bound not below the lower.
    const int units = std::clamp(count, 0, std::max(room, 0));
    if (units == 0) {
        if (audio) audio->PlaySound(SoundName::button_taped);
        const int column = MultiLanguage::GetLangageId();
        // Ids 1 to 20 map to entries 0 to 19; any other id falls back to the first entry. The text
        // is stored before the tips panel opens.
        UITips::content =
            std::string(kBagFullNotice[column >= 1 && column <= 20 ? static_cast<size_t>(column - 1) : 0]);
        UIManager::Instance().OpenPanel(UIPanelType::UITips);
        return;
    }
    const int cost = units * price;
    // Compared with the reduced cost, so a nearly full stock can be topped up with fewer coins
    // than the full pack's price. Having exactly the cost is enough.
    if (DataManager::GetGoldCount() < cost) {
        if (audio) audio->PlaySound(SoundName::button_taped);
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    DataManager::ChangeGoldCount(-cost);
    DataManager::ChangeMaterialCount(materialIndex, units);
    OnBuyEnd.Raise();
    // Needs the Material values of the enum to be consecutive and in material order. The message
    // names the units really added, not the pack size.
    UISuccessful::SetType(
        static_cast<UISuccessfullType>(static_cast<int>(UISuccessfullType::Material0) + materialIndex),
        MultiLanguage::GetLanguageStringById(kCongratulationsRow),
        MultiLanguage::GetLanguageStringById(kYouHaveGotRow) + " " + std::to_string(units) + " " +
            Cooking::MaterialName(materialIndex));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

void PanelMaterialShop::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
