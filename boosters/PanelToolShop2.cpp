/*
 * Sells packs of the booster named by the static toolIndex, which has to be set before the panel
 * enters. OnEnter binds the pack buttons to Buy and fills in the offer, and OnExit unbinds them.
 * Buy checks the stock and then the coins, closes the panel, and only then books the booster, the
 * coins and the two reports.
 */
#include "boosters/PanelToolShop2.h"

#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/ImageNum.h"
#include "foundation/PanelManager.h"

namespace {

bool IsToolIndex(int index) {
    return index >= 0 && index < 7;
}

}  // namespace

void PanelToolShop2::OnEnter() {
    for (int k = 0; k < kPackCount; ++k)
        if (engine::Button* button = buyButton[static_cast<size_t>(k)].Get()) {
            // Entering an open shop again must not bind a pack twice (one tap, two purchases).
            button->RemoveAllListeners();
            // k is captured by value, so each button keeps its own pack number after the loop has
            // moved on.
            button->AddListener(this, [this, k] { Buy(k); });
        }
    ShowOffer();
    PanelBase::OnEnter();
    if (!toolImage.empty())
        if (engine::Image* first = toolImage.front().Get()) first->gameObject()->SetActive(true);
}

void PanelToolShop2::ShowOffer() {
    if (!IsToolIndex(toolIndex)) return;
    const auto tool = static_cast<size_t>(toolIndex);
    for (const engine::Ref<engine::Image>& ref : toolImage) {
        if (engine::Image* image = ref.Get()) {
            image->SetSprite(toolSprite[tool]);
            ImageNum::SetNativeSize(*image);
        }
    }
    for (size_t k = 0; k < priceText.size() && k < kPackCount; ++k)
        if (engine::Text* text = priceText[k].Get()) text->SetText(std::to_string(toolPrice[tool][k]));
    for (size_t i = 0; i < textGo.size(); ++i)
        if (engine::GameObject* text = textGo[i].Get()) text->SetActive(i == tool);
}

void PanelToolShop2::Buy(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (!IsToolIndex(toolIndex) || index < 0 || index >= kPackCount) return;
    // A full stock ends the tap before the coins are looked at, so it does not lead to the coin
    // shop either.
    if (DataManager::GetToolCount(toolIndex) >= DataManager::toolMax) return;
    const int cost = toolPrice[toolIndex][index];
    const int pack = toolCount[static_cast<size_t>(index)];
    PanelManager* panels = PanelManager::instance;
    // A balance equal to the price is enough: 99 coins buy the single Joker pack, while 98 open
    // the coin shop.
    if (DataManager::GetGoldCount() < cost) {
        if (panels) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    // Copied before the panel closes, so the booking and both reports name the same booster even
    // if the static index changes meanwhile.
    const int tool = toolIndex;
    Exit();
    // A pack that passes the limit is charged in full; the count stops at the limit.
    DataManager::ChangeToolCount(tool, pack);
    DataManager::ChangeGoldCount(-cost);
    SystemPorting::SendStatisticsToAndroid(SystemPorting::BuyToolEvent(tool, pack));
    SystemPorting::OnExchange(SystemPorting::ToolItem(tool), pack);
}

void PanelToolShop2::OnExit() {
    for (const engine::Ref<engine::Button>& ref : buyButton)
        if (engine::Button* button = ref.Get()) button->RemoveAllListeners();
    PanelBase::OnExit();
}

void PanelToolShop2::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
