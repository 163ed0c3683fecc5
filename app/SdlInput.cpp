/*
 * Translates SDL events into injected mouse, touch, scroll and key input. Handle sends each event
 * to its own method, which converts positions to pixels with y up before injecting them. The drag,
 * mirror, Ctrl and finger state ties the methods together, so that a Began is sent once and Moved
 * or Ended only follow a finger that is known to be down. Losing the window's focus resets all of
 * it.
 */
#include "app/SdlInput.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEvents.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// Without a window the sizes stay 1 by 1 until SetSizes is called. The loop is kept by reference
// and must outlive this object.
SdlInput::SdlInput(engine::Loop& loop, SDL_Window* window, SDL_Renderer* renderer)
    : loop_(loop), input_(loop.input()), window_(window), renderer_(renderer) {
    UpdateScreenSize();
}

void SdlInput::UpdateScreenSize() {
    if (!window_) return;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Without a renderer, or when its size cannot be read, one point counts as one pixel.
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0) {
        pw = ww;
        ph = wh;
    }
    SetSizes(ww, wh, pw, ph);
}

void SdlInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    engine::Screen::SetSize(pixelWidth, pixelHeight);
}

// In a 400 x 300 point window with 800 x 600 pixels, (100, 50) becomes (200, 500). A window size
// of zero gives a scale of 1 instead of a division by zero.
Vector2 SdlInput::ToScreen(float windowX, float windowY) const {
    float sx = windowWidth_ > 0 ? static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_) : 1;
    float sy = windowHeight_ > 0 ? static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_) : 1;
    return {windowX * sx, static_cast<float>(pixelHeight_) - windowY * sy};
}

// Reflects the point through the centre: with 800 x 600 pixels, (200, 500) becomes (600, 100).
Vector2 SdlInput::Mirror(Vector2 screen) const {
    return {static_cast<float>(pixelWidth_) - screen.x, static_cast<float>(pixelHeight_) - screen.y};
}

// Does nothing if the mirrored finger is already down, so callers need not check.
void SdlInput::StartMirror(Vector2 at) {
    if (mirroring_) return;
    mirroring_ = true;
    input_.InjectTouch(MirrorFinger, TouchPhase::Began, Mirror(at));
}

void SdlInput::EndMirror(Vector2 at) {
    if (!mirroring_) return;
    mirroring_ = false;
    input_.InjectTouch(MirrorFinger, TouchPhase::Ended, Mirror(at));
}

void SdlInput::MouseButton(const SDL_MouseButtonEvent& e, bool down) {
    if (e.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as finger events
    const Vector2 at = ToScreen(static_cast<float>(e.x), static_cast<float>(e.y));
    // Key events carry no position, so Key uses this one to place the mirrored finger.
    last_ = at;
    int button = e.button == SDL_BUTTON_LEFT     ? 0
                 : e.button == SDL_BUTTON_RIGHT  ? 1
                 : e.button == SDL_BUTTON_MIDDLE ? 2
                                                 : -1;
    if (button < 0) return;
    input_.InjectMouseButton(down, at, button);
    // Only the left button also acts as a finger; the right and middle ones stay mouse input.
    if (button != 0) return;
    // A release without a known press, as after CancelAll, sends no Ended.
    if (down && !dragging_) {
        dragging_ = true;
        input_.InjectTouch(MouseFinger, TouchPhase::Began, at);
        if (leftCtrl_ || rightCtrl_) StartMirror(at);
    } else if (!down && dragging_) {
        dragging_ = false;
        input_.InjectTouch(MouseFinger, TouchPhase::Ended, at);
        EndMirror(at);
    }
}

void SdlInput::MouseMotion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const Vector2 at = ToScreen(static_cast<float>(e.x), static_cast<float>(e.y));
    last_ = at;
    input_.InjectMouseMove(at);
    if (!dragging_) return;
    input_.InjectTouch(MouseFinger, TouchPhase::Moved, at);
    if (mirroring_) input_.InjectTouch(MirrorFinger, TouchPhase::Moved, Mirror(at));
}

void SdlInput::Finger(const SDL_TouchFingerEvent& e) {
    // SDL gives finger positions as fractions of the window from 0 to 1 with y down, so they are
    // scaled by the pixel size and y is turned round.
    const Vector2 at{e.x * static_cast<float>(pixelWidth_), (1 - e.y) * static_cast<float>(pixelHeight_)};
    auto it = fingers_.find(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        int id = FirstTouchFinger;  // the lowest number not in use
        // With 2 and 4 in use, the next finger gets 3; a number becomes free when its finger is
        // lifted.
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& kv) { return kv.second == id; }))
            ++id;
        fingers_[e.fingerId] = id;
        input_.InjectTouch(id, TouchPhase::Began, at);
        return;
    }
    // Movement or release of a finger that is not registered, such as one still held when
    // CancelAll ran, is ignored until it is put down anew.
    if (it == fingers_.end()) return;
    const bool up = e.type == SDL_FINGERUP;
    input_.InjectTouch(it->second, up ? TouchPhase::Ended : TouchPhase::Moved, at);
    if (up) fingers_.erase(it);
}

void SdlInput::Key(const SDL_KeyboardEvent& e, bool down) {
    // A held key counts as a single press.
    if (e.repeat) return;
    const SDL_Keycode k = e.keysym.sym;
    if (k == SDLK_LCTRL || k == SDLK_RCTRL) {
        (k == SDLK_LCTRL ? leftCtrl_ : rightCtrl_) = down;
        // Ctrl pressed or let go in the middle of a drag adds or lifts the mirrored finger.
        if (dragging_ && (leftCtrl_ || rightCtrl_)) StartMirror(last_);
        // Each Ctrl key is tracked by itself, so letting go of one while the other is held keeps
        // the mirrored finger down.
        if (dragging_ && !leftCtrl_ && !rightCtrl_) EndMirror(last_);
        return;
    }
    engine::Key key;
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = engine::Key::Escape;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = engine::Key::Return;
            break;
        case SDLK_SPACE:
            key = engine::Key::Space;
            break;
        case SDLK_BACKSPACE:
            key = engine::Key::Backspace;
            break;
        case SDLK_LEFT:
            key = engine::Key::LeftArrow;
            break;
        case SDLK_RIGHT:
            key = engine::Key::RightArrow;
            break;
        case SDLK_UP:
            key = engine::Key::UpArrow;
            break;
        case SDLK_DOWN:
            key = engine::Key::DownArrow;
            break;
        default:
            return;
    }
    input_.InjectKey(key, down);
}

void SdlInput::CancelAll() {
    // Held buttons and fingers are forgotten; a UI press in progress ends without a click.
    input_.Clear();
    // The touch state is dropped along with the input; otherwise the next left press would find
    // dragging_ still set and send no Began.
    dragging_ = false;
    mirroring_ = false;
    leftCtrl_ = rightCtrl_ = false;
    fingers_.clear();
    // Switching the UI events off and on again ends its press without a click (unless the game has
    // them off, then they stay off).
    engine::UiEvents& ui = loop_.uiEvents();
    if (ui.enabled()) {
        ui.SetEnabled(false);
        ui.SetEnabled(true);
    }
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            MouseButton(e.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            MouseButton(e.button, false);
            break;
        case SDL_MOUSEMOTION:
            MouseMotion(e.motion);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports reversed values, so both axes are negated back to the usual
            // direction.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input_.InjectScroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(e.tfinger);
            break;
        case SDL_KEYDOWN:
            Key(e.key, true);
            break;
        case SDL_KEYUP:
            Key(e.key, false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                UpdateScreenSize();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            break;
        default:
            break;
    }
}
