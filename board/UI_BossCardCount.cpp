#include "board/UI_BossCardCount.h"

#include <string>

#include "board/GameManager.h"
#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

void UI_BossCardCount::ShowBossCount(int count) {
    if (bossCount) bossCount->SetText(std::to_string(count));
    if (addJoker) addJoker->SetActive(count <= 0 && !DataManager::IsToolLocked(0));
}

void UI_BossCardCount::AddJoker() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (DataManager::GetGoldCount() < kJokerPrice) {
        if (PanelManager* panels = PanelManager::instance.Get()) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    // Coins are never taken for a joker that cannot be given.
    GameManager* board = GameManager::instance.Get();
    if (!board) return;
    SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatBuyJokerUfo));
    if (!DataManager::ChangeGoldCount(-kJokerPrice)) return;
    // Run on this widget: the joker flies from its button onto the waste.
    StartSequence(board->AddJokerFromLeft());
}

void UI_BossCardCount::ResetData() {
    if (bossCount) bossCount->SetText("0");
}
