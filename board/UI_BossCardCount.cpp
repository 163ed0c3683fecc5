#include "board/UI_BossCardCount.h"

#include <string>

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
    // TODO(AddJokerFromLeft): SystemPorting::SendStatisticsToAndroid("BuyTool1_1_UFO"),
    // DataManager::ChangeGoldCount(-kJokerPrice) and then GameManager::AddJokerFromLeft() started on this
    // widget, which lays the bought joker on the waste from this button. The purchase waits for that
    // delivery: coins are never taken for a joker that cannot be given.
}

void UI_BossCardCount::ResetData() {
    if (bossCount) bossCount->SetText("0");
}
