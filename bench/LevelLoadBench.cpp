// Loading a level file: deciphering and parsing the largest shipped level, as the board does at each
// level start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "board/LevelLoader.h"
#include "foundation/DataManager.h"

namespace {

int LargestLevel() {
    int best = 1;
    std::uintmax_t bestSize = 0;
    for (int level = 1; level <= DataManager::stageMax; ++level) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(LevelLoader::BuiltInPath(level), ec);
        if (!ec && size > bestSize) {
            bestSize = size;
            best = level;
        }
    }
    return best;
}

// Reading the file, deciphering, parsing and checking it.
void BM_LoadLargestLevel(benchmark::State& state) {
    const int level = LargestLevel();
    for (auto _ : state) benchmark::DoNotOptimize(LevelLoader::Load(level));
    state.SetLabel(LevelLoader::ResourceName(level));
}
BENCHMARK(BM_LoadLargestLevel)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same from text already in memory, as for a downloaded copy.
void BM_DecodeLargestLevel(benchmark::State& state) {
    const int level = LargestLevel();
    std::ifstream in(LevelLoader::BuiltInPath(level), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) benchmark::DoNotOptimize(LevelLoader::Decode(text));
    state.SetLabel(LevelLoader::ResourceName(level));
}
BENCHMARK(BM_DecodeLargestLevel)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
