// Drawing speed: one frame of 300 card sprites and 100 UI elements (images and texts) with SDL's software
// renderer on a 720 x 1280 surface, as under Xvfb without a GPU. The median is the figure to watch.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "board/CardArt.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/OpaqueCover.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

struct Table {
    Scene scene;
    Camera* camera = nullptr;

    Table() {
        GameObject* cam = scene.CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(6.4f);

        // 300 card sprites: 100 cards of back, face and value layers, overlapping like a dealt board,
        // a tenth of them tilted and a tenth half turned.
        for (int i = 0; i < 100; ++i) {
            GameObject* card = scene.CreateObject("Card");
            float x = -3.0f + static_cast<float>(i % 10) * 0.66f,
                  y = 4.5f - static_cast<float>(i / 10) * 0.9f;
            card->transform().SetPosition({x, y, -0.1f * static_cast<float>(i % 7)});
            if (i % 10 == 3) card->transform().SetLocalEulerAngles({0, 0, 12});
            if (i % 10 == 7) card->transform().SetLocalEulerAngles({0, 60, 0});
            const std::string layers[3] = {"card_back", "card_face", CardArt::ValueSprite(i % 13, i % 2)};
            for (int l = 0; l < 3; ++l) {
                GameObject* go = scene.CreateObject("layer", card);
                go->transform().SetLocalPosition({0, 0, 0.01f - 0.01f * static_cast<float>(l)});
                auto* sr = go->AddComponent<SpriteRenderer>();
                sr->SetSprite(layers[l]);
                sr->SetSize({1.04f, 1.46f});
                sr->SetSortingLayerName("Card");
                sr->SetSortingOrder(i);
            }
        }
        // 100 UI elements: 70 images (a third of them filled part way) and 30 texts.
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->transform().SetLocalScale({0.01f, 0.01f, 1});
        canvas->AddComponent<RectTransform>()->StretchOverParent();
        canvas->AddComponent<Canvas>()->SetSortingOrder(1);
        for (int i = 0; i < 100; ++i) {
            GameObject* go = scene.CreateObject("ui", canvas);
            auto* rt = go->AddComponent<RectTransform>();
            rt->SetSizeDelta({120, 48});
            rt->SetAnchoredPosition(
                {-300.0f + static_cast<float>(i % 5) * 150, -600.0f + static_cast<float>(i / 5) * 60});
            if (i % 10 < 7) {
                auto* img = go->AddComponent<Image>();
                img->SetSprite(i % 2 ? "button_green" : "panel_frame");
                if (i % 3 == 0) {
                    img->SetFillMethod(Image::FillMethod::Radial360);
                    img->SetFillAmount(0.6f);
                }
            } else {
                auto* t = go->AddComponent<Text>();
                t->SetText("Level " + std::to_string(i));
                t->SetFontSize(28);
                t->SetColor(Color::White());
            }
        }
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Screen::SetSize(720, 1280);
    CardArt::Register();
    SoftwareRenderTarget target(720, 1280);
    SdlRenderer renderer(target.renderer());
    Table table;
    renderer.Render(table.scene, table.camera);  // textures made once, outside the timing
    for (auto _ : state) {
        renderer.Render(table.scene, table.camera);
        benchmark::DoNotOptimize(target.Pixel(360, 640));
    }
    state.counters["sprites"] = renderer.stats().sprites;
    state.counters["ui"] = renderer.stats().images + renderer.stats().texts;
    state.counters["calls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// What the app pays each frame to tell whether anything on screen changed: collecting the frame's
// items and their signature. It must stay a small fraction of the frame it saves.
void BM_FrameChangedCheck(benchmark::State& state) {
    Screen::SetSize(720, 1280);
    Table table;
    for (auto _ : state) {
        // What the app does each step: collect, leave out what a backdrop covers, take the signature.
        std::vector<DrawEntry> entries = DrawOrder::Collect(table.scene);
        const auto shown = static_cast<std::ptrdiff_t>(OpaqueCover::FirstShown(entries, table.camera));
        entries.erase(entries.begin(), entries.begin() + shown);
        benchmark::DoNotOptimize(FrameSignature::Split(entries, table.camera, 720, 1280));
    }
}
BENCHMARK(BM_FrameChangedCheck)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// The same frame in a window under a display (run it under xvfb-run): with the renderer SDL picks for
// the window (OpenGL through Mesa's software rasteriser under Xvfb) and with SDL's own software one.
void RenderInWindow(benchmark::State& state, Uint32 flags) {
    if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 720, 1280, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (!sdl) {
        state.SkipWithError("no renderer");
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    state.SetLabel(info.name);
    Screen::SetSize(720, 1280);
    CardArt::Register();
    {
        SdlRenderer renderer(sdl);
        Table table;
        renderer.Render(table.scene, table.camera);
        SDL_RenderPresent(sdl);
        for (auto _ : state) {
            renderer.Render(table.scene, table.camera);
            SDL_RenderPresent(sdl);
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_RenderFrameInWindow(benchmark::State& state) {
    RenderInWindow(state, 0);
}
void BM_RenderFrameInWindowSoftware(benchmark::State& state) {
    RenderInWindow(state, SDL_RENDERER_SOFTWARE);
}
BENCHMARK(BM_RenderFrameInWindow)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderFrameInWindowSoftware)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
