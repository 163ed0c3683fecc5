#pragma once
// The three daily tasks (win 10 levels, reach a streak of 15, use 3 boosters), 10 coins each once a
// day: the stack panel (PanelType::DailyTask) that shows each task's progress and collects its reward,
// and the saved counters and rules its writers share. The counters go back to 0 at start-up on a new
// date (DataManager::ResetTaskData).
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelDailyTask : public PanelBase {
public:
    static constexpr int kTaskCount = 3;
    // By task: levels won today, best streak today, boosters used today.
    static constexpr int targets[kTaskCount] = {10, 15, 3};
    static constexpr const char* counterKeys[kTaskCount] = {"ThougthNewLevel", "CompleteCombo",
                                                            "Bonus3Times"};
    static constexpr const char* kCollectedKey = "DailyTaskBonus";  // + task index
    static constexpr int kRewardCoins = 10;
    static constexpr const char* kRewardItem = "daily_coin_";  // + task index

    // ---- Set in the layout, one per task ----
    std::array<engine::Ref<engine::Text>, kTaskCount> sliderText;
    std::array<engine::Ref<engine::Image>, kTaskCount> sliderImage;
    std::array<engine::Ref<engine::Button>, kTaskCount> collectButton;
    std::array<engine::Ref<engine::GameObject>, kTaskCount> mark;
    // The grey look of a button that cannot be pressed: its picture in the grey material, tinted by
    // this; a button that can be pressed is drawn plain and untinted.
    engine::Color materialGray{0.85f, 0.85f, 0.85f, 1};

    void OnEnter() override;
    // Draws the three rows.
    void ShowTask();
    // The collect button of row index: 10 coins through the reward panel, and the task is done for
    // the day.
    void Collect(int index);
    // The close button.
    void Exit();

    // A task's counter; 0 for an index outside the three.
    static int GetTaskCount(int index);
    static bool IsTaskCollected(int index);
    // At or above the target and not collected today: the buttons show their tip.
    static bool IsTaskReady(int index);
    // The counter over the target (not limited), for the bars.
    static float GetTaskProgress(int index);

    // The saved steps of a collection, in the order the panel takes them: the flag (which also stops
    // the task's writers for the day), then the counter back to 0.
    static void SetTaskCollected(int index);
    static void ResetTaskCount(int index);

    // Boosters used today. A higher value is stored only while the task is not collected and the
    // stored value is at most 2, so the counter stops at 3; a lower value is always stored.
    static int Bonus3Times();
    static void SetBonus3Times(int value);

    // The level-complete screen's count, each time it is shown: while task 0 is not collected and its
    // counter is at most 9, the counter and the daily quest's count each rise by 1. True when counted.
    static bool CountLevelComplete();
    // The map level-won panel's count of a newly passed level: both rise by 1, without those limits.
    static void CountMapLevelPassed();
    // The board's streak: stored when higher than today's best, task 1 is not collected and the best
    // is at most 14, so the first streak of 15 or more is the last one stored.
    static void CountCombo(int combo);

private:
    void ShowRow(int index);
    static bool IsTask(int index) { return index >= 0 && index < kTaskCount; }
    static std::string CollectedKey(int index);
};
