// Cost of one frame of a level in play with the whole in-level display live (score, star bar filling,
// goal counters, streak panel with its praise word, card-bonus meter, save slot, seed counter) and 20
// score popups flying, 10 plain and 10 blue: the frame's updates, sequences and tweens, and the same frame
// drawn with SDL's software renderer on a 720 x 1280 surface. The medians are the figures to watch.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "board/CardArt.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/UI_SaveArea.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "foundation/EffectManager.h"
#include "composition/GameScene.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A shipped level from the save slot's range, so every widget of the display is in use.
constexpr int kLevel = 30;
constexpr int kPopups = 20;
// The popups rise so slowly that all 20 stay in flight for the whole measurement.
constexpr float kPopupLife = 100000;

// Each build starts a fresh game of its own: a new store (a returning player, past the intro), so no
// build plays on what an earlier one saved.
struct LiveDisplay {
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    engine::Loop loop;
    bool ready = false;

    LiveDisplay() {
        engine::Preferences::SetStore(store.get());
        store->SetInt("IsTalk", 1);
        engine::Screen::SetSize(720, 1280);
        GameScene::Build(loop.scene());
        Advance(0.1f);
        LevelDataManager::Instance().SetOpenLevelsCount(kLevel);
        LevelDataManager::Instance().SetCurrentLevel(kLevel);
        SceneMngr::Instance()->GotoSceneGame();
        GameManager* board = nullptr;
        for (int i = 0; i < 60 * 8 && !(board && board->canTouch); ++i) {
            loop.Step(kFrame);
            board = GameManager::instance.Get();
            // Level 30 offers its new booster at the start; the player closes the offer and plays.
            if (PanelManager* panels = PanelManager::instance.Get(); panels && panels->TopPanel())
                panels->ExitPanel();
        }
        GameUIManager* ui = GameUIManager::Instance();
        EffectManager* effects = EffectManager::instance.Get();
        if (!board || !board->canTouch || !ui || !effects) return;

        // The display as in the middle of a good run.
        board->currentScore = board->targetScore * 2;
        ui->ChangeScore(board->currentScore);
        ui->ShowCurrentCombo(15, true);
        ui->ShowTargetCount();
        ui->ChangeCardBonus(3, {});
        if (ui->saveArea) ui->saveArea->PlayAni();
        for (int i = 0; i < kPopups; ++i) {
            board->currentBlueCard = i < kPopups / 2 ? 0 : 1;
            const engine::Vector3 at{-5.0f + 0.5f * static_cast<float>(i), 2.0f, 0};
            effects->ShowPickCardScoreEffect(100 + 50 * i, at, 2, kPopupLife);
        }
        Advance(0.3f);  // every tween under way, the praise word showing
        ready = true;
    }

    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) loop.Step(kFrame);
    }
};

// A repetition that cannot measure ends the run: a median over fewer repetitions than asked would
// look like a figure and be none.
[[noreturn]] void NotPlayable() {
    std::fprintf(stderr, "DisplayBench: the level did not become playable; no figure is reported\n");
    std::exit(1);
}

void BM_DisplayFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    auto display = std::make_unique<LiveDisplay>();
    if (!display->ready) NotPlayable();
    for (auto _ : state) display->loop.Step(kFrame);
    state.counters["objects"] = static_cast<double>(display->loop.scene().objectCount());
    display.reset();
    engine::Log::SetLevel(engine::LogLevel::Info);
}

void BM_DisplayFrameDrawn(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    CardArt::Register();
    auto display = std::make_unique<LiveDisplay>();
    engine::SoftwareRenderTarget target(720, 1280);
    engine::SdlRenderer renderer(target.renderer());
    if (!display->ready || !target.ok()) NotPlayable();
    renderer.Render(display->loop.scene(), engine::Camera::main());  // textures made once, outside the timing
    for (auto _ : state) {
        display->loop.Step(kFrame);
        renderer.Render(display->loop.scene(), engine::Camera::main());
        benchmark::DoNotOptimize(target.Pixel(360, 640));
    }
    state.counters["sprites"] = renderer.stats().sprites;
    state.counters["ui"] = renderer.stats().images + renderer.stats().texts;
    display.reset();
    engine::Log::SetLevel(engine::LogLevel::Info);
}

}  // namespace

BENCHMARK(BM_DisplayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DisplayFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
