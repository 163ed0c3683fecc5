/*
 * Polls the daily tasks once a second while enabled and redraws the button from their counts.
 * OnEnable draws at once, because the repeat first fires after a full interval, and OnDisable ends
 * the repeat.
 */
#include "rewards/EnterDaily.h"

#include <algorithm>

#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "rewards/PanelDailyTask.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void EnterDaily::OnEnable() {
    // Counted before the first redraw, so the first showing has the odd number 1 and gets the
    // label, the second gets the bar.
    ++times;
    RefreshContent();
    InvokeRepeating("RefreshContent", kRefreshInterval, kRefreshInterval, [this] { RefreshContent(); });
}

void EnterDaily::OnDisable() {
    CancelInvoke("RefreshContent");
}

void EnterDaily::RefreshContent() {
    Show(slot, LevelDataManager::Instance().OpenLevelsCount() > kMinOpenLevels);
    // The dot starts hidden on each pass and the loop can only turn it on, so one matching task is
    // enough.
    Show(objTip, false);
    float best = 0;
    for (int i = 0; i < PanelDailyTask::kTaskCount; ++i) {
        const int count = PanelDailyTask::GetTaskCount(i);
        // The dot marks a task exactly at its target; one carried past it shows a full bar only.
        if (count == PanelDailyTask::targets[i] && !PanelDailyTask::IsTaskCollected(i)) Show(objTip, true);
        best = std::max(best, PanelDailyTask::GetTaskProgress(i));
    }
    if (engine::Image* bar = imageFill) bar->SetFillAmount(best);
    // The refreshes leave times alone, so the choice holds for the whole showing.
    const bool label = times % 2 == 1;
    Show(objSlider, !label);
    Show(objText, label);
}

void EnterDaily::Enter() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::DailyTask);
}
