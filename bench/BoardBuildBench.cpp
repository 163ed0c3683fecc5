// Cost of loading a level, without its animations: the level file deciphered, parsed and checked, read
// into the board controller, and the board built (every card taken from the pool, set up and placed,
// every deal sequence started). Run on the largest shipped level (the most table cards, then the most
// cards in all); when no level has shipped, on a generated level of 4 full layers of 8 x 18 cells.
// The saved values a start writes go to the memory store here; their cost on the real store is
// DataManagerBench's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "board/EncryptData.h"
#include "board/GameManager.h"
#include "board/LevelData.h"
#include "board/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"

namespace {

struct Choice {
    int level = 0;
    int tableCards = 0;
    int allCards = 0;
};

Choice LargestShipped() {
    Choice best;
    for (int level = 1; level <= DataManager::stageMax; ++level) {
        std::ifstream file(LevelLoader::BuiltInPath(level));
        if (!file) continue;
        const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto data = LevelLoader::Decode(stored);
        if (!data) continue;
        const int table = data->TableCardCount();
        const int all = table + data->handCardCount + data->bossCardCount;
        if (table > best.tableCards || (table == best.tableCards && all > best.allCards))
            best = {level, table, all};
    }
    return best;
}

// A level larger than any layout the board shows: four full layers of 8 x 18 cells, every kind of cell.
class GeneratedLevel {
public:
    GeneratedLevel() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qb-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        std::filesystem::create_directories(folder / "Map");
        LevelData level;
        level.handCardCount = 40;
        level.bossCardCount = 2;
        level.targetScore = 50000;
        level.kelpMax = 3;
        level.mapSize = {4, 8, 18};
        for (int i = 0; i < 4 * 8 * 18; ++i) level.map.push_back(1 + i % 90);
        level.fixedCard = {LevelDeal{{1, 2, 3}, std::vector<int>(4 * 8 * 18, 5)}};
        previous = LevelLoader::ResourceFolder();
        LevelLoader::SetResourceFolder(folder);
        const auto stored = EncryptData::EncryptString(level.ToXml(), LevelLoader::LevelKey());
        if (!stored) std::abort();
        std::ofstream(LevelLoader::BuiltInPath(1)) << *stored;
    }
    ~GeneratedLevel() {
        LevelLoader::SetResourceFolder(previous);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    GeneratedLevel(const GeneratedLevel&) = delete;
    GeneratedLevel& operator=(const GeneratedLevel&) = delete;

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};

// The level measured, generated when none has shipped.
struct Subject {
    Subject() {
        choice = LargestShipped();
        if (choice.level == 0) {
            generated = std::make_unique<GeneratedLevel>();
            choice = LargestShipped();
        }
    }
    std::string Label() const {
        return "level " + std::to_string(choice.level) + (generated ? " (generated)" : "") + ", " +
               std::to_string(choice.tableCards) + " table cards, " + std::to_string(choice.allCards) +
               " cards";
    }
    std::unique_ptr<GeneratedLevel> generated;
    Choice choice;
};

// Loads the largest level into a board controller again and again: deciphered, parsed and read, and
// with `build` also laid out as cards (without their animations). The board is reset between loads, as
// between two starts, outside the timing.
void LoadRepeatedly(benchmark::State& state, bool build) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    Subject subject;
    const Choice choice = subject.choice;
    state.SetLabel(subject.Label());
    engine::Loop loop;
    GameManager* board = loop.scene().CreateObject("Board")->AddComponent<GameManager>();
    loop.Step(0.01f);
    LevelDataManager::Instance().SetCurrentLevel(choice.level);
    for (auto _ : state) {
        if (!board->GetMap()) {
            state.SkipWithError("the level did not load");
            break;
        }
        if (build) board->SetMap();
        state.PauseTiming();
        if (build) {
            // The deal sequences and the cards go back before the next load.
            board->StopAllSequences();
            board->ResetData();
            loop.Step(0);  // a frame passes: the tweens of the cards taken back are cleared away
        } else {
            board->ResetData();
        }
        state.ResumeTiming();
    }
    engine::Log::SetLevel(engine::LogLevel::Info);
}

// Decipher, parse and read into the board controller alone.
void BM_ReadLevel(benchmark::State& state) {
    LoadRepeatedly(state, false);
}

void BM_LoadLargestLevel(benchmark::State& state) {
    LoadRepeatedly(state, true);
}

}  // namespace

BENCHMARK(BM_ReadLevel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadLargestLevel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
