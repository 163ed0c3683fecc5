/*
 * Turns a tap on the undo button into one step back on the board and settles what that step costs.
 * Initialize resets the price, gathers the images for tinting and draws both badges; from then on
 * ShowCount has to run after each change to the free count or to unDoPrice, since it reads both
 * afresh and nothing here watches them. The free branch and the paid branch of UnDo each ask the
 * board first and charge once it has agreed.
 */
#include "boosters/UI_UnDoButton.h"

#include "board/GameManager.h"
#include "boosters/TipManager.h"
#include "economy/SystemPorting.h"
#include "engine/store/Preferences.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

namespace {

// The grey look of the button while nothing can be taken back.
const engine::Color kClosedTint{0.7f, 0.7f, 0.7f, 1};

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

std::string UndoItem() {
    return SystemPorting::ToolItem(SystemPorting::kUndoToolIndex);
}

}  // namespace

bool UI_UnDoButton::HasShowTip() {
    return engine::Preferences::Store().GetInt(kHasShowTipKey, 0) == 1;
}

void UI_UnDoButton::SetHasShowTip(bool shown) {
    engine::Preferences::Store().SetInt(kHasShowTipKey, shown ? 1 : 0);
}

void UI_UnDoButton::Initialize() {
    unDoPrice = kStartPrice;
    // Emptied first, so a second call does not list the same images and texts twice.
    images.clear();
    texts.clear();
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true))
        images.emplace_back(image);
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true))
        texts.emplace_back(text);
    ShowCount();
    CloseUnDo();
}

void UI_UnDoButton::ShowCount() {
    // With 2 free undos the count badge reads 2; at 0 the price badge replaces it and reads 60
    // before the first paid undo.
    const int free = DataManager::GetUnDoCount();
    if (engine::GameObject* badge = count) badge->SetActive(free > 0);
    if (engine::GameObject* badge = price) badge->SetActive(free <= 0);
    if (free > 0) {
        if (engine::Text* text = countText) text->SetText(std::to_string(free));
    } else if (engine::Text* text = priceText) {
        text->SetText(std::to_string(unDoPrice));
    }
}

void UI_UnDoButton::CloseUnDo() {
    Tint(kClosedTint);
}

void UI_UnDoButton::OpenUnDo() {
    Tint(engine::Color::White());
}

void UI_UnDoButton::Tint(engine::Color color) {
    for (const engine::Ref<engine::Image>& ref : images)
        if (engine::Image* image = ref.Get()) image->SetColor(color);
}

void UI_UnDoButton::UnDo() {
    GameManager* board = GameManager::instance;
    if (!board || board->isGameOver) return;

    // The first press answers the undo pointer whatever follows, so it never stays up over the board.
    if (!HasShowTip()) {
        SetHasShowTip(true);
        if (TipManager* overlay = TipManager::instance) overlay->HideUndoTip();
    }

    if (DataManager::GetUnDoCount() > 0) {
        if (!board->UnDo()) return;
        SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatUnDo));
        PlayTap();
        DataManager::ChangeUnDoCount(-1);
        ShowCount();
        SystemPorting::OnUse(UndoItem(), 1);
        return;
    }

    // Checked before the board moves, so a move is never taken back for a player who cannot pay.
    if (DataManager::GetGoldCount() < unDoPrice) {
        PlayTap();
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    if (!board->UnDo()) return;
    SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatUnDo));
    PlayTap();
    // The old price is charged before the step is added: three paid undos cost 60, 90 and 120.
    DataManager::ChangeGoldCount(-unDoPrice);
    unDoPrice += kPriceStep;
    ShowCount();
    SystemPorting::OnExchange(UndoItem(), 1);
    SystemPorting::OnUse(UndoItem(), 1);
}
