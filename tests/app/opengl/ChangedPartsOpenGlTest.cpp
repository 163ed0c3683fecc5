// Drawing again only the parts of the screen that changed, clipped to each part, must give the very pixels of drawing every item under OpenGL (Mesa's software
// rasteriser, headless through SDL's offscreen video driver and EGL), frame after presented frame.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/ChangedPartsPlay.h"

namespace {

class ChangedPartsOpenGlTest : public ChangedPartsPlay {
protected:
    struct Output {
        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
        std::vector<uint32_t> pixels;
    };

    void SetUp() override {
        ChangedPartsPlay::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no OpenGL here: SDL's offscreen video driver did not start: " << SDL_GetError();
        videoStarted = true;
        for (Output* o : {&partialOut, &wholeOut}) {
            o->window = SDL_CreateWindow("changed parts", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (o->window) o->renderer = SDL_CreateRenderer(o->window, -1, SDL_RENDERER_ACCELERATED);
            if (!o->renderer) GTEST_SKIP() << "no OpenGL here (EGL through SDL's offscreen driver): " << SDL_GetError();
            SDL_RendererInfo info;
            if (SDL_GetRendererInfo(o->renderer, &info) != 0 || std::string(info.name) != "opengl")
                GTEST_SKIP() << "no OpenGL renderer here, only " << info.name;
            o->pixels.resize(static_cast<size_t>(kWidth) * kHeight);
        }
        Start(partialOut.renderer, wholeOut.renderer);
        partial->SetClipsExactly(true);
    }
    void TearDown() override {
        ChangedPartsPlay::TearDown();  // the renderers' textures go before their outputs
        for (Output* o : {&partialOut, &wholeOut}) {
            if (o->renderer) SDL_DestroyRenderer(o->renderer);
            if (o->window) SDL_DestroyWindow(o->window);
        }
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    int Differing(int& firstX, int& firstY) override {
        for (Output* o : {&partialOut, &wholeOut})
            if (SDL_RenderReadPixels(o->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, o->pixels.data(), kWidth * 4) != 0) {
                ADD_FAILURE() << "cannot read the frame back: " << SDL_GetError();
                return -1;
            }
        int differing = 0;
        for (size_t i = 0; i < partialOut.pixels.size(); ++i)
            if (partialOut.pixels[i] != wholeOut.pixels[i] && differing++ == 0) {
                firstX = static_cast<int>(i % kWidth);
                firstY = static_cast<int>(i / kWidth);
            }
        return differing;
    }
    // As the game does: the next frame is drawn over what the last one presented.
    void Compared() override {
        SDL_RenderPresent(partialOut.renderer);
        SDL_RenderPresent(wholeOut.renderer);
    }

    bool videoStarted = false;
    Output partialOut, wholeOut;
};

TEST_F(ChangedPartsOpenGlTest, TheTitleTheBoardAndAPanelOverItLookTheSameAsDrawingEverything) {
    PlayThrough();
    EXPECT_GT(partialFrames, 20) << "most of these frames should have drawn only what changed";
}

}  // namespace
