/*
 * Keeps the daily tasks' counters and collected flags in the saved preferences and draws them as
 * rows with a bar, a button and a check mark. The static writers raise the counters as the player
 * wins levels, extends a streak or uses boosters, and ShowRow turns counter and flag into the look
 * of a row. Collect pays through the shared reward panel, then saves the flag, redraws and clears
 * the counter, in that order. The flag outlives the cleared counter, and it is what keeps a
 * collected task from counting up again in the writers that test it.
 */
#include "rewards/PanelDailyTask.h"

#include <algorithm>
#include <cstddef>

#include "economy/PanelBonusGet.h"
#include "economy/SystemPorting.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "rewards/QuestPassLevelsModel.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

constexpr int kLevelTask = 0;
constexpr int kComboTask = 1;
constexpr int kBoosterTask = 2;

}  // namespace

void PanelDailyTask::OnEnter() {
    PanelBase::OnEnter();
    ShowTask();
}

void PanelDailyTask::ShowTask() {
    for (int i = 0; i < kTaskCount; ++i) ShowRow(i);
}

void PanelDailyTask::ShowRow(int index) {
    const auto i = static_cast<std::size_t>(index);
    const int count = GetTaskCount(index);
    const int target = targets[index];
    // The text shows the counter as stored, while the bar is held at full. A streak stored as 17
    // reads "17/15" with the bar at 1.
    if (engine::Text* text = sliderText[i])
        text->SetText(std::to_string(count) + "/" + std::to_string(target));
    if (engine::Image* bar = sliderImage[i])
        bar->SetFillAmount(std::min(1.0f, static_cast<float>(count) / static_cast<float>(target)));

    // The flag has an effect only while the counter is at its target, so the check mark and the
    // hidden button need both. A row at 0/10 with the flag set counts as not reached, and its
    // button stays visible but disabled.
    const bool reached = count >= target;
    const bool collected = reached && IsTaskCollected(index);
    const bool pressable = reached && !collected;
    if (engine::Button* button = collectButton[i]) {
        button->SetEnabled(pressable);
        if (auto* picture = button->GetComponent<engine::Image>()) {
            picture->SetGray(!pressable);
            picture->SetColor(pressable ? engine::Color::White() : materialGray);
        }
        button->gameObject()->SetActive(!collected);
    }
    if (engine::GameObject* check = mark[i]) check->SetActive(collected);
}

// Expects a task that is ready to collect. The counter and the flag are not tested here; ShowRow
// enables the button just for a reached task that is not yet collected.
void PanelDailyTask::Collect(int index) {
    if (!IsTask(index)) {
        engine::Log::Error("PanelDailyTask", "no daily task " + std::to_string(index));
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::gold_coin_collect);

    // Starts from all zeros so that coins are the one thing paid. The reward travels through
    // static fields, which have to be filled before the reward panel is entered.
    BonusVector reward{};
    reward[PanelBonusGet::kCoins] = kRewardCoins;
    PanelBonusGet::normalBonus = reward;
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::BonusGet);

    SetTaskCollected(index);
    // Drawn before the counter goes back to 0, so the row shows its check mark now; a later opening
    // the same day shows 0 with a grey button.
    ShowTask();
    // The reported item name carries the task index, such as "daily_coin_1" for the streak task.
    SystemPorting::OnReward(kRewardItem + std::to_string(index), kRewardCoins);
    ResetTaskCount(index);
}

void PanelDailyTask::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

int PanelDailyTask::GetTaskCount(int index) {
    if (!IsTask(index)) return 0;
    return Store().GetInt(counterKeys[index], 0);
}

bool PanelDailyTask::IsTaskCollected(int index) {
    if (!IsTask(index)) return false;
    return Store().GetInt(CollectedKey(index), 0) == 1;
}

bool PanelDailyTask::IsTaskReady(int index) {
    // The index test comes first and short-circuits, so targets is not read out of range.
    return IsTask(index) && GetTaskCount(index) >= targets[index] && !IsTaskCollected(index);
}

float PanelDailyTask::GetTaskProgress(int index) {
    if (!IsTask(index)) return 0;
    return static_cast<float>(GetTaskCount(index)) / static_cast<float>(targets[index]);
}

void PanelDailyTask::SetTaskCollected(int index) {
    if (!IsTask(index)) {
        engine::Log::Error("PanelDailyTask", "no daily task " + std::to_string(index));
        return;
    }
    Store().SetInt(CollectedKey(index), 1);
}

void PanelDailyTask::ResetTaskCount(int index) {
    // The booster counter goes through its own setter. Its limit applies to rising values alone,
    // so writing 0 over 3 gets through.
    if (index == kBoosterTask)
        SetBonus3Times(0);
    else if (IsTask(index))
        Store().SetInt(counterKeys[index], 0);
}

int PanelDailyTask::Bonus3Times() {
    return Store().GetInt(counterKeys[kBoosterTask], 0);
}

void PanelDailyTask::SetBonus3Times(int value) {
    const int stored = Bonus3Times();
    // A stored 2 still accepts 3, but a stored 3 refuses 4. The flag is needed as well: after
    // collection the counter is back at 0, and the number alone would let it climb again.
    if (value > stored && (IsTaskCollected(kBoosterTask) || stored > targets[kBoosterTask] - 1)) return;
    Store().SetInt(counterKeys[kBoosterTask], value);
}

bool PanelDailyTask::CountLevelComplete() {
    if (IsTaskCollected(kLevelTask)) return false;
    const int count = GetTaskCount(kLevelTask);
    // A count of 9 passes and becomes 10; a count of 10 stops here, and then the quest count does
    // not rise either.
    if (count > targets[kLevelTask] - 1) return false;
    Store().SetInt(counterKeys[kLevelTask], count + 1);
    QuestPassLevelsModel& quest = QuestPassLevelsModel::Instance();
    quest.SetIndexLevels(quest.IndexLevels() + 1);
    return true;
}

void PanelDailyTask::CountMapLevelPassed() {
    // With no limit here the counter can pass its target, and it also rises after the task has
    // been collected.
    Store().SetInt(counterKeys[kLevelTask], GetTaskCount(kLevelTask) + 1);
    QuestPassLevelsModel& quest = QuestPassLevelsModel::Instance();
    quest.SetIndexLevels(quest.IndexLevels() + 1);
}

void PanelDailyTask::CountCombo(int combo) {
    const int best = GetTaskCount(kComboTask);
    // The best streak is replaced, not added to. With 14 stored, a streak of 17 is saved as 17,
    // and a later 18 is refused because 17 is already past the target.
    if (combo <= best || IsTaskCollected(kComboTask) || best > targets[kComboTask] - 1) return;
    Store().SetInt(counterKeys[kComboTask], combo);
}

std::string PanelDailyTask::CollectedKey(int index) {
    return kCollectedKey + std::to_string(index);
}
