#pragma once
// The three daily tasks (win 10 levels, reach a streak of 15, use 3 boosters), 10 coins each once a
// day. For now only their saved counters and rules: the targets, the collected flags, the limits of
// the counters' writers and the saved steps of a collection. The panel and its two level-side
// buttons come with the level-screen work. The counters go back to 0 at start-up on a new date
// (DataManager::ResetTaskData).
#include <string>

class PanelDailyTask {
public:
    static constexpr int kTaskCount = 3;
    // By task: levels won today, best streak today, boosters used today.
    static constexpr int targets[kTaskCount] = {10, 15, 3};
    static constexpr const char* counterKeys[kTaskCount] = {"ThougthNewLevel", "CompleteCombo",
                                                            "Bonus3Times"};
    static constexpr const char* kCollectedKey = "DailyTaskBonus";  // + task index
    static constexpr int kRewardCoins = 10;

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
    static bool IsTask(int index) { return index >= 0 && index < kTaskCount; }
    static std::string CollectedKey(int index);
};
