#pragma once
// The desktop program: opens the portrait window, owns SDL, the renderer, the audio device and the
// main loop, steps the loop in real time and draws each frame until the window closes or the asked
// number of frames has run.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/FrameStats.h"
#include "app/RedrawPacer.h"

namespace engine {
class Loop;
class SdlRenderer;
class SdlAudioSink;
class KeyValueStore;
class DesktopAndroidSide;
}  // namespace engine
class SdlInput;

class App {
public:
    // The reference window, scaled down (keeping its shape) when the display is smaller.
    static constexpr int ReferenceWidth = 720;
    static constexpr int ReferenceHeight = 1280;
    // Frame times above this are cut, so a stall (a dragged window, a debugger) is not one huge step.
    static constexpr float MaxFrameSeconds = 0.1f;
    // The frame rate the game asks for; vsync may hold it to the display's rate.
    static constexpr int GameFrameRate = 100;
    // While nothing on screen changes, the game steps this often and sleeps in between, woken at once
    // by input; timed features keep running on the loop's clock.
    static constexpr int IdleWaitMs = 50;
    // Scenery that moves by itself (the level screen's sun, clouds and leaf, the title's falling cards)
    // is shown at most this often when nothing else changed.
    static constexpr double AmbientFramePeriod = 0.1;

    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs the program; returns the process exit code.
    int Run();

private:
    struct WindowFree {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererFree {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    bool Open(std::string& error);
    void ApplyOptions();
    // The player's preference store in the data folder; false (with the reason) when it cannot be
    // opened. A damaged or locked store is left as it is.
    bool OpenStore(std::string& error);
    // --language: the player's choice of language, made before the first frame.
    void ChooseLanguage();
    // Installs the desktop stand-in for the phone, answering as the settings say.
    void InstallAndroidSide();
    // The desktop's exit dialog: true when the player confirms leaving.
    bool AskToQuit();
    void RunFrames();
    void DrawFrame();
    bool SaveScreenshot();
    static double SecondsNow();

    AppOptions options_;
    bool sdlStarted_ = false;
    // Destroyed bottom up: what draws and what reads input goes before the window and the renderer.
    std::unique_ptr<SDL_Window, WindowFree> window_;
    std::unique_ptr<SDL_Renderer, RendererFree> sdlRenderer_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::unique_ptr<engine::SdlAudioSink> audio_;
    std::unique_ptr<engine::KeyValueStore> store_;
    engine::DesktopAndroidSide* android_ = nullptr;  // owned by AndroidSide while installed
    std::unique_ptr<engine::Loop> loop_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<FrameStats> frameStats_;  // --frame-stats
    // Compares each frame's signature with that of the frame on screen; a frame with the same
    // signature is neither drawn nor presented. An exposed or resized window is drawn again whatever
    // the signature says.
    RedrawPacer pacer_{AmbientFramePeriod};
    bool presented_ = false;
    bool redrawNeeded_ = true;
    bool drewThisFrame_ = false;
    bool captureThisFrame_ = false;
    bool captured_ = false;
    bool captureFailed_ = false;
};
