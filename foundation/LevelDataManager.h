#pragma once
// The player's road through the levels: the level in play and its running score (memory), how many
// levels are open and the per-level stars and counters (saved).
#include "engine/core/Event.h"
#include "foundation/BaseSingleton.h"

class LevelDataManager : public BaseSingleton<LevelDataManager> {
public:
    LevelDataManager() = default;

    int levelIndexMax = 500;
    // Raised when a higher star count is saved for the newest open level or a later one, and by the
    // level screen after its farm notice.
    engine::Event<> actionOpenLevelChanged;

    int CurrentLevel() const { return currentLevel; }
    // The level to offer for `level`: past the last level there is none to load, so the last one is
    // offered again.
    int PlayableLevel(int level) const { return level < levelIndexMax ? level : levelIndexMax; }
    // Also clears the running score and reports the level to the Android side, every time.
    void SetCurrentLevel(int value);
    int CurrentScore() const { return currentScore; }
    void SetCurrentScore(int value) { currentScore = value; }

    // The highest playable level ("open_level_count", 1 when absent), read anew each time.
    int OpenLevelsCount();
    void SetOpenLevelsCount(int value);

    static int GameStartTimes();
    static void SetGameStartTimes(int value);
    static int GameFailedTimes();
    static void SetGameFailedTimes(int value);

    // Counts a loss against the level open at the moment of the loss.
    void SaveFailed();
    // Losses counted against the levels from `level` up to the newest open one, not included.
    int GetFailedTimeFromLevel(int level);

    int GetLevelStarCount(int level) const;
    // Keeps the best stars of a level. A better count also marks the next level ("LevelUnlock") and,
    // on the newest open level or beyond, raises actionOpenLevelChanged.
    void SetLevelStarCount(int level, int count);
    bool IsStarCollected(int levelIndex) const;
    void SetStarCollected(int levelIndex);
    int GetLevelPlayTimes(int level) const;
    void AddOneLevelPlayTimes(int level);
    int GetLevelWinTimes(int level) const;

private:
    int currentLevel = 1;
    int currentScore = 0;
    int openLevelsCount = 0;
};
