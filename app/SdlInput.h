#pragma once
// Turns SDL's mouse, touch, wheel, key and window events into the engine's input of the frame; the loop
// makes UI presses and clicks from that input itself. The mouse is finger 0 as well as the mouse; holding
// Ctrl while dragging adds a second finger mirrored about the window centre, so a pinch can be made with
// one mouse; the wheel becomes a scroll delta, which the board reads as a pinch; Escape (and a device
// back key) is the back key.
#include <SDL2/SDL.h>

#include <map>

#include "engine/math/Vector2.h"

namespace engine {
class Input;
class Loop;
}  // namespace engine

class SdlInput {
public:
    static constexpr int MouseFinger = 0;
    static constexpr int MirrorFinger = 1;
    static constexpr int FirstTouchFinger = 2;  // real touches are numbered from here

    // Feeds loop's input. window and renderer may be null (tests): then the sizes come from SetSizes alone.
    SdlInput(engine::Loop& loop, SDL_Window* window, SDL_Renderer* renderer);

    void Handle(const SDL_Event& e);
    // Reads the window's size and the renderer's output size and passes the latter to Screen.
    void UpdateScreenSize();
    // The window in points and its drawing area in pixels (they differ on high-density displays).
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Window coordinates (points, y down) to screen pixels (y up).
    engine::Vector2 ToScreen(float windowX, float windowY) const;
    engine::Vector2 Mirror(engine::Vector2 screen) const;

private:
    void MouseButton(const SDL_MouseButtonEvent& e, bool down);
    void MouseMotion(const SDL_MouseMotionEvent& e);
    void Finger(const SDL_TouchFingerEvent& e);
    void Key(const SDL_KeyboardEvent& e, bool down);
    void StartMirror(engine::Vector2 at);
    void EndMirror(engine::Vector2 at);
    void CancelAll();

    engine::Loop& loop_;
    engine::Input& input_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int windowWidth_ = 1, windowHeight_ = 1;
    int pixelWidth_ = 1, pixelHeight_ = 1;
    bool dragging_ = false;  // the left button is down
    bool mirroring_ = false;
    bool leftCtrl_ = false, rightCtrl_ = false;
    engine::Vector2 last_;
    std::map<SDL_FingerID, int> fingers_;
};
