// The saved game against a kill in the middle of a write: a child process writes the store as the
// game does after a win, and is killed with SIGKILL at a random point, hundreds of times. Every write
// the child had finished before the kill must be there, the file must pass SQLite's integrity check,
// and the next start must open it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr int kStepsPerRound = 4;

// Step `step` (counted from 1) of the endless sequence of wins the child plays: a level counted as
// played, its stars, the road opened past it and the coins of the win, each one saved write.
void RunStep(std::int64_t step) {
    const std::int64_t round = (step - 1) / kStepsPerRound;
    const int level = static_cast<int>(round % 400) + 1;
    LevelDataManager& levels = LevelDataManager::Instance();
    switch ((step - 1) % kStepsPerRound) {
        case 0:
            levels.AddOneLevelPlayTimes(level);
            break;
        case 1:
            levels.SetLevelStarCount(level, static_cast<int>(round / 400 % 3) + 1);
            break;
        case 2:
            levels.SetOpenLevelsCount(std::max(levels.OpenLevelsCount(), level + 1));
            break;
        default:
            DataManager::ChangeGoldCount(7);
    }
}

// What the checks compare: the values the steps write, read back through the game's own readers.
std::string State() {
    LevelDataManager& levels = LevelDataManager::Instance();
    std::string state = "open " + std::to_string(levels.OpenLevelsCount()) + " gold " +
                        std::to_string(DataManager::GetGoldCount());
    for (int level = 1; level <= 400; ++level) {
        const int played = levels.GetLevelPlayTimes(level), stars = levels.GetLevelStarCount(level);
        if (played || stars) state += " " + std::to_string(level) + ":" + std::to_string(played) + "/" + std::to_string(stars);
    }
    return state;
}

bool IntegrityOk(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    std::string result;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &result, nullptr);
    sqlite3_close(db);
    return result == "ok";
}

TEST(StoreKillTest, EveryFinishedWriteSurvivesAKillAtAnyPoint) {
    enginetest::ScratchFolder folder;
    const std::string path = (folder / "prefs.db").string();
    // The parent's model of the saved game: the same steps on a store in memory.
    auto model = engine::KeyValueStore::OpenInMemory();
    std::mt19937 random(20261227);
    std::int64_t done = 0;  // steps known to be saved

    for (int round = 0; round < 200; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            auto store = engine::KeyValueStore::Open(path);
            if (!store) _exit(3);
            engine::Preferences::SetStore(store.get());
            for (std::int64_t step = done + 1;; ++step) {
                RunStep(step);
                // The step's setters have returned: its write is on disk.
                if (write(pipeEnds[1], &step, sizeof step) != sizeof step) _exit(4);
            }
        }
        close(pipeEnds[1]);
        // Let the child finish a random number of steps (sometimes none), then kill it wherever it is.
        const int wait = std::uniform_int_distribution<int>(0, 16)(random);
        std::int64_t acknowledged = done;
        for (int i = 0; i < wait; ++i) {
            std::int64_t step = 0;
            if (read(pipeEnds[0], &step, sizeof step) != sizeof step) break;
            acknowledged = step;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        std::int64_t step = 0;
        while (read(pipeEnds[0], &step, sizeof step) == sizeof step) acknowledged = step;
        close(pipeEnds[0]);

        ASSERT_TRUE(IntegrityOk(path)) << "after kill " << round;
        auto reopened = engine::KeyValueStore::Open(path);
        ASSERT_TRUE(reopened) << "after kill " << round;
        engine::Preferences::SetStore(reopened.get());
        const std::string saved = State();

        engine::Preferences::SetStore(model.get());
        for (; done < acknowledged; ++done) RunStep(done + 1);
        std::string expected = State();
        if (saved != expected) {
            // The step in flight at the kill may have reached the disk without being acknowledged.
            RunStep(++done);
            expected = State();
        }
        engine::Preferences::SetStore(nullptr);
        ASSERT_EQ(saved, expected) << "after kill " << round << ", " << acknowledged << " steps acknowledged";
    }
    EXPECT_GT(done, 200);
}

// A first start killed anywhere in the writing of its defaults: the next start finds all of them or
// none, so it never loses the starting items nor grants the additive ones twice.
TEST(StoreKillTest, TheFirstRunsDefaultsAreWrittenWholeOrNotAtAll) {
    enginetest::ScratchFolder folder;
    std::mt19937 random(27122026);
    int whole = 0, none = 0;
    for (int round = 0; round < 60; ++round) {
        const std::string path = (folder / ("first" + std::to_string(round) + ".db")).string();
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            auto store = engine::KeyValueStore::Open(path);
            if (!store) _exit(3);
            engine::Preferences::SetStore(store.get());
            const char ready = 1;
            if (write(pipeEnds[1], &ready, 1) != 1) _exit(4);
            DataManager::ResetDataInitializeGuard();
            DataManager::DataInitialize();
            for (;;) pause();
        }
        close(pipeEnds[1]);
        char ready = 0;
        ASSERT_EQ(read(pipeEnds[0], &ready, 1), 1);
        // Somewhere in the first run's writes, or after them.
        usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(pipeEnds[0]);

        ASSERT_TRUE(IntegrityOk(path));
        auto reopened = engine::KeyValueStore::Open(path);
        ASSERT_TRUE(reopened);
        const bool first = reopened->GetInt("First") == 1;
        SCOPED_TRACE("round " + std::to_string(round) + (first ? ": first run saved" : ": first run not saved"));
        EXPECT_EQ(reopened->GetInt("UnDo"), first ? 5 : 0);
        EXPECT_EQ(reopened->GetString("Language").empty(), !first);
        (first ? whole : none) += 1;

        // The next start completes the first run exactly once.
        engine::Preferences::SetStore(reopened.get());
        DataManager::ResetDataInitializeGuard();
        DataManager::DataInitialize();
        EXPECT_EQ(reopened->GetInt("UnDo"), 5);
        engine::Preferences::SetStore(nullptr);
    }
    DataManager::ResetDataInitializeGuard();
    // How the kills fell around the commit, for the record.
    RecordProperty("saved_whole", whole);
    RecordProperty("saved_none", none);
}

}  // namespace
