/*
 * Pays a static five-number reward on entry and then only plays it back: coins first, then the
 * booster and animal slots sliding into a row, then its own Exit. Because Grant runs before
 * ShowBonus, cutting the sequence short loses the show and not the reward. The reward array must
 * be filled before the panel is entered.
 */
#include "rewards/PanelBoxBonusPanel.h"

#include <string>

#include "economy/SystemNotify.h"
#include "engine/store/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "farm/FeedController.h"
#include "farm/FeedIcon.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

namespace {

// The slots' places by how many are shown.
constexpr float kSlotX[4][4] = {{0}, {-80, 80}, {-160, 0, 160}, {-260, -100, 60, 220}};

}  // namespace

// The array is left as it is, so each call pays in full again. The default {30, 0, 0, 0, 1} adds
// 30 coins, changes no booster and queues animal value 1 for the farm.
void PanelBoxBonusPanel::Grant() {
    if (bonus[0] > 0) DataManager::ChangeGoldCount(bonus[0]);
    for (int k = 0; k < 3; ++k)
        if (bonus[static_cast<std::size_t>(k + 1)] > 0)
            DataManager::ChangeToolCount(k, bonus[static_cast<std::size_t>(k + 1)]);
    if (bonus[4] > 0) FeedController::bonus.push_back(bonus[4]);
}

void PanelBoxBonusPanel::OnEnter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::PanelEnter);
    gameObject()->SetActive(true);
    for (auto& slot : bonusGo)
        if (engine::GameObject* s = slot) s->SetActive(false);
    // Saved at once: the panel closes by itself, and a quit or the back key during it loses nothing.
    Grant();
    StartSequence(ShowBonus());
}

void PanelBoxBonusPanel::OnExit() {
    StopAllSequences();
    gameObject()->SetActive(false);
}

engine::Sequence PanelBoxBonusPanel::ShowBonus() {
    if (bonus[0] > 0) {
        if (SystemNotify* notify = SystemNotify::Instance()) notify->FlyCoins(bonus[0]);
        // Waits 0.2 s for each part the coins are split into, plus one second: five parts take 2
        // s.
        co_await engine::seconds(static_cast<double>(SystemNotify::SplitGold(bonus[0]).size()) * 0.2 + 1);
    }
    std::array<int, 4> shown{};
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const int b = bonus[static_cast<std::size_t>(k + 1)];
        engine::GameObject* slot = bonusGo[static_cast<std::size_t>(k)];
        // Skipped slots take no place in shown, so the visible ones stay packed from the left.
        if (!slot || b < 1) continue;
        slot->transform().SetLocalScale({0, 0, 0});
        slot->transform().SetLocalPosition({-36.5f, 0, 0});
        slot->SetActive(true);
        if (engine::Text* text = count[static_cast<std::size_t>(k)]) text->SetText("x" + std::to_string(b));
        shown[static_cast<std::size_t>(n++)] = k;
    }
    for (int i = 0; i < n; ++i) {
        engine::Transform& t =
            bonusGo[static_cast<std::size_t>(shown[static_cast<std::size_t>(i)])]->transform();
        // Row n - 1 holds the places for n slots. With bonus {0, 2, 0, 1, 0}, slots 0 and 2 are
        // shown, n is 2, and they go to x = -80 and 80.
        engine::Tweens::LocalMove(t, {kSlotX[n - 1][i], 150, 0}, 0.5f);
        engine::Tweens::Scale(t, 0.6f, 0.5f);
    }
    // Half a second of movement and one second to look. Without any slot the panel closes at once.
    if (n > 0) co_await engine::seconds(1.5);
    Exit();
}

void PanelBoxBonusPanel::Exit() {
    PanelManager* panels = PanelManager::instance;
    // Only this panel closes, whatever lies under it.
    if (panels && panels->TopPanel() == this)
        panels->ExitPanel();
    else
        gameObject()->SetActive(false);
    engine::KeyValueStore& store = engine::Preferences::Store();
    // The tip is marked as shown before it plays, so it appears once per saved store.
    if (bonus[4] > 0 && store.GetInt(kFeedTipKey) == 0) {
        store.SetInt(kFeedTipKey, 1);
        if (FeedIcon* icon = feedIcon) icon->ShowAni();
    }
}
