/*
 * Keeps level progress in the preferences store, with per-level values under a prefix joined to
 * the level number. The open-level count is read from the store on each request and bounded there,
 * and the failure and star methods work from that reading.
 */
#include "foundation/LevelDataManager.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "economy/SystemPorting.h"
#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

std::string Key(std::string_view prefix, int level) {
    std::string key(prefix);
    key += std::to_string(level);
    return key;
}

}  // namespace

// Choosing a level sets the score back to 0, so a score still needed has to be read before this
// call.
void LevelDataManager::SetCurrentLevel(int value) {
    currentLevel = value;
    SetCurrentScore(0);
    SystemPorting::SetCurrentLevel(value);
}

int LevelDataManager::OpenLevelsCount() {
    // A damaged saved count is read inside the road: at least the first level, at most one past the last.
    openLevelsCount = std::clamp(Store().GetInt("open_level_count", 1), 1, DataManager::stageMax + 1);
    return openLevelsCount;
}

// Saves the value as given; the next OpenLevelsCount() brings it into range.
void LevelDataManager::SetOpenLevelsCount(int value) {
    openLevelsCount = value;
    Store().SetInt("open_level_count", value);
}

int LevelDataManager::GameStartTimes() {
    // Never negative, and far enough below the integer limit that counting on cannot wrap.
    return std::clamp(Store().GetInt("game_start_times"), 0, 1'000'000'000);
}

void LevelDataManager::SetGameStartTimes(int value) {
    Store().SetInt("game_start_times", value);
}

int LevelDataManager::GameFailedTimes() {
    return Store().GetInt("game_failed_times");
}

void LevelDataManager::SetGameFailedTimes(int value) {
    Store().SetInt("game_failed_times", value);
}

// Books the failure on the level numbered by the open count, whatever currentLevel is.
void LevelDataManager::SaveFailed() {
    const std::string key = Key("level_failed_times", OpenLevelsCount());
    Store().SetInt(key, Store().GetInt(key) + 1);
}

// Sums the failures from level up to, but not including, the open count: with a count of 12, level
// 10 adds those of 10 and 11. A level at or past the count gives 0.
int LevelDataManager::GetFailedTimeFromLevel(int level) {
    int total = 0;
    for (int k = level, open = OpenLevelsCount(); k < open; ++k)
        total += Store().GetInt(Key("level_failed_times", k));
    return total;
}

int LevelDataManager::GetLevelStarCount(int level) const {
    return Store().GetInt(Key("LevelStar", level));
}

// Keeps the best result: a count no higher than the saved one returns early, with no event and no
// unlock mark. With 5 levels open, new stars on level 5 raise the event and stars on level 4 do
// not. Listeners run after the stars are saved but before the next level's mark is.
void LevelDataManager::SetLevelStarCount(int level, int count) {
    if (GetLevelStarCount(level) >= count) return;
    Store().SetInt(Key("LevelStar", level), count);
    // Stars on the newest open level (or beyond) mean the road is about to move on.
    if (OpenLevelsCount() < level + 1) actionOpenLevelChanged.Raise();
    Store().SetInt(Key("LevelUnlock", level + 1), 1);
}

// Only a stored 1, the value SetStarCollected writes, counts as collected.
bool LevelDataManager::IsStarCollected(int levelIndex) const {
    return Store().GetInt(Key("level_star_collected_", levelIndex)) == 1;
}

void LevelDataManager::SetStarCollected(int levelIndex) {
    Store().SetInt(Key("level_star_collected_", levelIndex), 1);
}

int LevelDataManager::GetLevelPlayTimes(int level) const {
    return Store().GetInt(Key("level_play_times", level));
}

void LevelDataManager::AddOneLevelPlayTimes(int level) {
    Store().SetInt(Key("level_play_times", level), GetLevelPlayTimes(level) + 1);
}

int LevelDataManager::GetLevelWinTimes(int level) const {
    return Store().GetInt(Key("level_win_times", level));
}
