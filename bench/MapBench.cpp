// Cost of one frame of the endless level map with all three pages of level buttons in place, while the
// player drags through the map: each frame moves the content (the pages are placed and their 48 buttons
// relabelled from the saved stage data), runs the frame's updates, and is drawn with SDL's software
// renderer on a 720 x 1280 surface. The medians are the figures to watch.
#include <benchmark/benchmark.h>

#include <memory>

#include "composition/GameScene.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "map/UIMap.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Pixels the content moves each frame: a brisk drag.
constexpr float kDragStep = 37;

struct LiveMap {
    engine::Loop loop;
    bool ready = false;

    LiveMap() {
        engine::Screen::SetSize(720, 1280);
        GameScene::Build(loop.scene());
        for (int i = 0; i < 6; ++i) loop.Step(kFrame);
        LevelDataManager::Instance().SetOpenLevelsCount(120);
        for (int level = 1; level < 120; ++level) DataManager::SetStageStars(level, 1 + level % 3);
        for (int i = 0; i < 12; ++i) DataManager::SetLevelBoxInit(i, true);
        DataManager::SetShowPiggyBank(true);
        SceneManager::instance->GotoMap();
        for (int i = 0; i < 6; ++i) loop.Step(kFrame);
        while (PanelManager::instance && PanelManager::instance->TopPanel())
            PanelManager::instance->ExitPanel();
        for (int i = 0; i < 30; ++i) loop.Step(kFrame);
        ready = UIMap::Instance() && UIMap::Instance()->scrollRect;
    }

    // Moves the content one drag step, bouncing between the two ends of the map.
    void Drag() {
        engine::ScrollView* scroll = UIMap::Instance()->scrollRect;
        const float y = scroll->content()->anchoredPosition().y;
        if (y - kDragStep <= UIMap::Instance()->endPosY) direction_ = 1;
        if (y + kDragStep >= UIMap::kTopPosY) direction_ = -1;
        scroll->Drag({0, direction_ * kDragStep});
    }

private:
    float direction_ = -1;
};

void BM_MapFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    auto map = std::make_unique<LiveMap>();
    if (!map->ready) {
        state.SkipWithError("the map did not show");
        return;
    }
    for (auto _ : state) {
        map->Drag();
        map->loop.Step(kFrame);
    }
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MapFrameDrawn(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    auto map = std::make_unique<LiveMap>();
    if (!map->ready) {
        state.SkipWithError("the map did not show");
        return;
    }
    engine::SoftwareRenderTarget target(720, 1280);
    engine::SdlRenderer renderer(target.renderer());
    if (!target.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer.Render(map->loop.scene(), engine::Camera::main());  // textures made once, outside the timing
    for (auto _ : state) {
        map->Drag();
        map->loop.Step(kFrame);
        renderer.Render(map->loop.scene(), engine::Camera::main());
        benchmark::DoNotOptimize(target.Pixel(360, 640));
    }
    state.counters["ui"] = renderer.stats().images + renderer.stats().texts;
}
BENCHMARK(BM_MapFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
