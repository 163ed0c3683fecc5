// The rules' own cost of a move on the largest shipped level (the most table cards), without running
// its animations: one tap on a table card (the match, the pick with its undo record, the covering update
// of the cards below, the blocker counters, score and goals, and the end-of-move decision), and the
// search for playable cards over the full board. The tweens a pick creates are counted, not run. The
// saved values a pick reads and writes (the daily streak, the timed quest) go to the memory store here.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"

namespace {

struct Largest {
    int level = 0;
    int tableCards = 0;
};

Largest FindLargest() {
    Largest best;
    for (int level = 1; level <= DataManager::stageMax; ++level) {
        std::ifstream file(LevelLoader::BuiltInPath(level));
        if (!file) continue;
        const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto data = LevelLoader::Decode(stored);
        if (data && data->TableCardCount() > best.tableCards) best = {level, data->TableCardCount()};
    }
    return best;
}

// Found once: the benchmarks are run several times over.
const Largest& LargestLevel() {
    static const Largest largest = FindLargest();
    return largest;
}

// The largest level built and dealt, its covering computed, past its first draw; a joker lies open so
// that every uncovered card fits.
struct Board {
    Board() {
        engine::Log::SetLevel(engine::LogLevel::Off);
        level = LargestLevel().level;
        tableCards = LargestLevel().tableCards;
        board = loop.scene().CreateObject("Board")->AddComponent<GameManager>();
        loop.Step(0.01f);
        LevelDataManager::Instance().SetCurrentLevel(level);
        if (level == 0 || !board->GetMap()) return;
        board->SetMap();
        board->StopAllSequences();
        for (engine::Ref<Card>& card : board->tableCardList) card->SetSelfPressed(0);
        board->PickHandCard();
        board->targetCard += 1000;  // the level never ends while it is measured
        board->currentValue = CardValueCode::JokerValue;
        engine::Tweens::KillAll(true);
        loop.Step(0.01f);
        ready = true;
    }
    ~Board() { engine::Log::SetLevel(engine::LogLevel::Info); }

    // The free card of the top layer that lies over the most cards: the largest covering update.
    Card* Target() {
        Card* best = nullptr;
        int bestBelow = -1;
        for (engine::Ref<Card>& ref : board->tableCardList) {
            Card* card = ref.Get();
            if (!card || card->isPressed) continue;
            int below = 0;
            for (engine::Ref<Card>& other : board->tableCardList)
                if (other->x < card->x && std::abs(other->y - card->y) <= 1 &&
                    std::abs(other->z - card->z) <= 1)
                    ++below;
            if (below > bestBelow) {
                bestBelow = below;
                best = card;
            }
        }
        return best;
    }

    std::string Label() const {
        return "level " + std::to_string(level) + ", " + std::to_string(tableCards) + " table cards";
    }

    engine::Loop loop;
    GameManager* board = nullptr;
    int level = 0;
    int tableCards = 0;
    bool ready = false;
};

void BM_TapOnATableCard(benchmark::State& state) {
    Board subject;
    if (!subject.ready) {
        state.SkipWithError("no level to measure");
        return;
    }
    state.SetLabel(subject.Label());
    GameManager* board = subject.board;
    Card* card = subject.Target();
    for (auto _ : state) {
        board->PickNormal(card);
        board->OnPickComplete();
        state.PauseTiming();
        // The pick taken back and its flights dropped, so every iteration picks the same card.
        board->UnDo();
        board->currentValue = CardValueCode::JokerValue;
        engine::Tweens::KillAll(false);
        subject.loop.Step(0);  // a frame passes: the dropped tweens are cleared away
        state.ResumeTiming();
    }
}

void BM_HaveCardToPickOnAFullBoard(benchmark::State& state) {
    Board subject;
    if (!subject.ready) {
        state.SkipWithError("no level to measure");
        return;
    }
    state.SetLabel(subject.Label());
    bool isFail = true;
    for (auto _ : state) benchmark::DoNotOptimize(subject.board->HaveCardToPick(isFail));
}

}  // namespace

BENCHMARK(BM_TapOnATableCard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HaveCardToPickOnAFullBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
