// Cost of the saved-state accessors on the real store: 10,000 mixed reads and writes through
// DataManager and LevelDataManager on an SQLite file in a temporary folder. Every write is committed
// (and synced) before it returns, so the write figures are what a frame pays for saving.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"

namespace {

// With the ten-way split in Operation, a mixed run makes 6,000 reads and 4,000 writes, while the
// one-sided runs keep just their own share.
constexpr int kOperations = 10'000;

// Owns the folder and the open store for one run, and Preferences holds a plain pointer to that
// store, so this object must outlive every DataManager call in the run.
class TempStore {
public:
    TempStore() {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string and
        // holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "qb-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        store = engine::KeyValueStore::Open((folder / "prefs.db").string());
        if (!store) std::abort();
        engine::Preferences::SetStore(store.get());
    }
    ~TempStore() {
        // The order matters: Preferences lets go of the pointer before the store is destroyed, and
        // the database is closed before its folder is deleted.
        engine::Preferences::SetStore(nullptr);
        store.reset();
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

private:
    std::filesystem::path folder;
    std::unique_ptr<engine::KeyValueStore> store;
};

// Six reads to four writes, over the families a level and its end screens touch most.
std::function<void()> Operation(int i) {
    // As 7 and 10 share no factor, each case that uses k meets all of 0 to 6 in turn: case 1 gets
    // 1, 4, 0, 3 and so on for i = 1, 11, 21, 31.
    const int k = i % 7;
    switch (i % 10) {
        case 0:
            return [] { benchmark::DoNotOptimize(DataManager::GetGoldCount()); };
        case 1:
            return [k] { benchmark::DoNotOptimize(DataManager::GetToolCount(k)); };
        case 2:
            return [k] { benchmark::DoNotOptimize(DataManager::IsToolLocked(k)); };
        case 3:
            return [i] { benchmark::DoNotOptimize(DataManager::GetStageStars(i % 500)); };
        case 4:
            return [] { benchmark::DoNotOptimize(LevelDataManager::Instance().OpenLevelsCount()); };
        case 5:
            return [i] { benchmark::DoNotOptimize(LevelDataManager::Instance().GetLevelStarCount(i % 500)); };
        case 6:
            return [i] { DataManager::ChangeGoldCount(i % 2 == 0 ? 5 : -5); };
        case 7:
            return [k, i] { DataManager::ChangeToolCount(k, i % 3 == 0 ? -1 : 1); };
        case 8:
            return [i] { DataManager::SetStageStars(i % 500, i % 4); };
        default:
            return [k] { DataManager::ChangeMaterialCount(k, 1); };
    }
}

bool IsWrite(int i) {
    // Must agree with the switch in Operation, where cases 6 to 9 are the writes.
    return i % 10 >= 6;
}

// At least one of the flags must be true, since the percentiles index into the list of operations.
void Run(benchmark::State& state, bool reads, bool writes) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    TempStore temp;
    DataManager::ChangeGoldCount(1000);
    // Built before the timing, so creating the callables is not part of any sample.
    std::vector<std::function<void()>> operations;
    for (int i = 0; i < kOperations; ++i)
        if (IsWrite(i) ? writes : reads) operations.push_back(Operation(i));

    std::vector<double> nanoseconds(operations.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < operations.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            operations[i]();
            nanoseconds[i] =
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        }
        std::vector<double> sorted = nanoseconds;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        state.counters["median_us_per_op"] = sorted[sorted.size() / 2] / 1000.0;
        std::sort(sorted.begin(), sorted.end());
        // For 10,000 samples this is index 9,900, and for the 4,000 writes alone 3,960.
        state.counters["p99_us_per_op"] = sorted[sorted.size() * 99 / 100] / 1000.0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * operations.size()));
    engine::Log::SetLevel(engine::LogLevel::Info);
}

void BM_DataManagerMixed(benchmark::State& state) {
    Run(state, true, true);
}
void BM_DataManagerReads(benchmark::State& state) {
    Run(state, true, false);
}
void BM_DataManagerWrites(benchmark::State& state) {
    Run(state, false, true);
}

// One iteration is already a full pass over the operations, and each repetition calls Run again
// with a fresh store.
BENCHMARK(BM_DataManagerMixed)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataManagerReads)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataManagerWrites)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
