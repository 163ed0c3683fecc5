/*
 * Checks LevelDataManager against the saved store: the key each setter writes, what the getters
 * return for missing or out-of-range values, and when a change is announced to subscribers or
 * reported to Android. The counts live in the store, so tests write keys there directly to prepare
 * a state or to change it behind the manager. The current level and score are checked through the
 * manager's own getters.
 */
#include "foundation/LevelDataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/foundation/SavedStateFixture.h"

namespace {

using foundationtest::SavedStateFixture;

class LevelDataManagerTest : public SavedStateFixture {
protected:
    // A reference to the one shared instance, not a new object for each test.
    LevelDataManager& levels = LevelDataManager::Instance();
};

TEST_F(LevelDataManagerTest, EmptyStoreReadsAsDefaults) {
    // With nothing saved the first level is already open, so this count starts at 1 while the
    // others start at 0.
    EXPECT_EQ(levels.OpenLevelsCount(), 1);
    EXPECT_EQ(levels.GetLevelStarCount(1), 0);
    EXPECT_FALSE(levels.IsStarCollected(1));
    EXPECT_EQ(levels.GetFailedTimeFromLevel(1), 0);
    EXPECT_EQ(levels.GetLevelPlayTimes(1), 0);
    EXPECT_EQ(levels.GetLevelWinTimes(1), 0);
    EXPECT_EQ(LevelDataManager::GameStartTimes(), 0);
    EXPECT_EQ(LevelDataManager::GameFailedTimes(), 0);
    EXPECT_EQ(levels.levelIndexMax, 500);
}

// One row of the key table: write runs on an emptied store, after which key must hold stored. The
// text in what names the row in a failure message.
struct LevelKeyCase {
    const char* what;
    std::function<void(LevelDataManager&)> write;
    std::string key;
    int stored;
};

TEST_F(LevelDataManagerTest, EachCounterWritesItsKey) {
    // Saving stars for level 7 writes two keys, LevelStar7 and the mark for the level after it,
    // LevelUnlock8. The spelling matters to the letter, as some keys have an underscore before the
    // level number and others do not; a changed key would no longer find progress already saved.
    const std::vector<LevelKeyCase> cases = {
        {"open levels", [](LevelDataManager& l) { l.SetOpenLevelsCount(12); }, "open_level_count", 12},
        {"stars", [](LevelDataManager& l) { l.SetLevelStarCount(7, 2); }, "LevelStar7", 2},
        {"next level marked", [](LevelDataManager& l) { l.SetLevelStarCount(7, 2); }, "LevelUnlock8", 1},
        {"stars flown", [](LevelDataManager& l) { l.SetStarCollected(9); }, "level_star_collected_9", 1},
        {"plays", [](LevelDataManager& l) { l.AddOneLevelPlayTimes(4); }, "level_play_times4", 1},
        {"launches", [](LevelDataManager&) { LevelDataManager::SetGameStartTimes(3); }, "game_start_times",
         3},
        {"losses", [](LevelDataManager&) { LevelDataManager::SetGameFailedTimes(2); }, "game_failed_times",
         2},
        {"loss of the open level",
         [](LevelDataManager& l) {
             // SaveFailed takes no level and books the loss on the open-level count, so setting 12
             // first leads to level_failed_times12.
             l.SetOpenLevelsCount(12);
             l.SaveFailed();
         },
         "level_failed_times12", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, so that a key left by an earlier row cannot satisfy the check; two
        // rows even perform the same write.
        store().DeleteAll();
        c.write(levels);
        ASSERT_TRUE(store().HasKey(c.key)) << c.key;
        EXPECT_EQ(store().GetInt(c.key), c.stored);
    }
}

TEST_F(LevelDataManagerTest, InstanceIsCreatedOnceWithItsConstructorValues) {
    EXPECT_EQ(&LevelDataManager::Instance(), &levels);
    // A separate object shows the constructor's values, since the shared instance may already
    // carry another level or score.
    LevelDataManager fresh;
    EXPECT_EQ(fresh.CurrentLevel(), 1);
    EXPECT_EQ(fresh.CurrentScore(), 0);
}

TEST_F(LevelDataManagerTest, BetterStarsAreSavedAndAnnouncedOnlyForTheNewestLevel) {
    int raised = 0;
    auto subscription = levels.actionOpenLevelChanged.Subscribe([&] { ++raised; });

    levels.SetOpenLevelsCount(7);
    // Two stars are already saved, so two again is no improvement: no event is raised and the next
    // level is not marked.
    store().SetInt("LevelStar7", 2);
    levels.SetLevelStarCount(7, 2);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(store().HasKey("LevelUnlock8"));

    store().SetInt("LevelStar7", 1);
    levels.SetLevelStarCount(7, 2);
    EXPECT_EQ(store().GetInt("LevelStar7"), 2);
    EXPECT_EQ(store().GetInt("LevelUnlock8"), 1);
    EXPECT_EQ(raised, 1);

    // An older level: saved, not announced.
    levels.SetOpenLevelsCount(8);
    // With 8 levels open, level 7 is no longer the newest: going from 1 to 3 stars is stored, but
    // the event count stays at 1.
    store().SetInt("LevelStar7", 1);
    levels.SetLevelStarCount(7, 3);
    EXPECT_EQ(store().GetInt("LevelStar7"), 3);
    EXPECT_EQ(raised, 1);
}

TEST_F(LevelDataManagerTest, StarsReachedOneByOneAnnounceEachStar) {
    int raised = 0;
    auto subscription = levels.actionOpenLevelChanged.Subscribe([&] { ++raised; });
    levels.SetOpenLevelsCount(5);
    // Level 5 is the newest, and each call beats the stars saved by the one before, so three calls
    // raise three events.
    for (int stars = 1; stars <= 3; ++stars) levels.SetLevelStarCount(5, stars);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(levels.GetLevelStarCount(5), 3);
}

TEST_F(LevelDataManagerTest, LossesAreCountedAgainstTheOpenLevelAndSummedUpToIt) {
    levels.SetOpenLevelsCount(10);
    levels.SaveFailed();
    levels.SetOpenLevelsCount(11);
    levels.SaveFailed();
    levels.SaveFailed();
    levels.SetOpenLevelsCount(12);
    levels.SaveFailed();
    EXPECT_EQ(store().GetInt("level_failed_times12"), 1);
    // Level 12 won: 13 open.
    levels.SetOpenLevelsCount(13);
    // The losses are one at level 10, two at 11 and one at 12. Summing from the given level up to
    // the open one gives 1 + 2 + 1 = 4 from level 10 and 2 + 1 = 3 from level 11; a start beyond
    // the open level gives 0.
    EXPECT_EQ(levels.GetFailedTimeFromLevel(10), 4);
    EXPECT_EQ(levels.GetFailedTimeFromLevel(11), 3);
    EXPECT_EQ(levels.GetFailedTimeFromLevel(13), 0);
    EXPECT_EQ(levels.GetFailedTimeFromLevel(20), 0);
}

TEST_F(LevelDataManagerTest, OpenLevelsAreReadAnewFromTheStore) {
    levels.SetOpenLevelsCount(4);
    // Written past the manager: a cached count would still answer 4.
    store().SetInt("open_level_count", 9);
    EXPECT_EQ(levels.OpenLevelsCount(), 9);
}

TEST_F(LevelDataManagerTest, SettingTheCurrentLevelClearsTheScoreAndReportsItEveryTime) {
    levels.SetCurrentLevel(3);
    levels.SetCurrentScore(1200);
    // The same level again must still clear the 1200 points and send a second report, so the
    // setter cannot return early on an equal value.
    levels.SetCurrentLevel(3);
    EXPECT_EQ(levels.CurrentLevel(), 3);
    EXPECT_EQ(levels.CurrentScore(), 0);
    const std::vector<engine::AndroidCall> reports = {{"setCurrentLevel", {3}}, {"setCurrentLevel", {3}}};
    EXPECT_EQ(android->calls(), reports);
}

TEST_F(LevelDataManagerTest, PlaysAddUpPerLevel) {
    levels.AddOneLevelPlayTimes(4);
    levels.AddOneLevelPlayTimes(4);
    levels.AddOneLevelPlayTimes(5);
    EXPECT_EQ(levels.GetLevelPlayTimes(4), 2);
    EXPECT_EQ(levels.GetLevelPlayTimes(5), 1);
}

}  // namespace

namespace {

// Saved counts edited or damaged near the integer limits read inside their ranges, so counting on
// from them cannot wrap.
TEST_F(LevelDataManagerTest, DamagedCountsReadInsideTheirRanges) {
    // Each row damages one key, and the other then reads as its default. Open levels are held
    // between 1 and 501, one more than levelIndexMax, and start times between 0 and 1,000,000,000.
    const struct {
        const char* key;
        int saved;
        int openLevels;
        int startTimes;
    } cases[] = {
        {"open_level_count", 2147483647, 501, 0},
        {"open_level_count", -7, 1, 0},
        {"open_level_count", 0, 1, 0},
        {"game_start_times", 2147483647, 1, 1'000'000'000},
        {"game_start_times", -3, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
        store().DeleteAll();
        store().SetInt(c.key, c.saved);
        EXPECT_EQ(levels.OpenLevelsCount(), c.openLevels);
        EXPECT_EQ(LevelDataManager::GameStartTimes(), c.startTimes);
        // Adding one to an unclamped 2147483647 would overflow a signed int, which is undefined
        // behaviour; from the upper limit there is ample room.
        EXPECT_GT(LevelDataManager::GameStartTimes() + 1, LevelDataManager::GameStartTimes());
    }
}

}  // namespace
