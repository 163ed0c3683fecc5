/*
 * Feeds hand-built SDL events to an SdlInput and checks what a Loop makes of them: touches, a
 * wheel delta, a key and button clicks. Handling an event and stepping the loop are separate, so
 * most checks come after a step; losing the focus is the exception and is checked at once.
 * Expected positions are in pixels from the bottom-left, while mouse events come in window points
 * from the top-left and finger events in fractions of the window. The first fixture has only a
 * camera, and the derived one adds a button that counts its clicks.
 */
#include <gtest/gtest.h>

#include "app/SdlInput.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 360 x 640 window drawn at twice the density: 720 x 1280 pixels.
        sdl.SetSizes(360, 640, 720, 1280);
        engine::GameObject* cam = loop.scene().CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
    }
    // The screen size is static and outlives the fixture, so it is put back for later tests in the
    // same process.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::ReferenceWidth, engine::Screen::ReferenceHeight);
    }

    // Takes window points from the top-left. Motion and button data are different members of the
    // SDL_Event union, so the type decides which one is filled. `which` tells a real mouse from
    // the one SDL derives from touches.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        sdl.Handle(e);
    }
    void KeyEvent(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        sdl.Handle(e);
    }
    // Unlike Mouse, x and y are fractions of the window from 0 to 1, as SDL reports fingers.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        sdl.Handle(e);
    }
    // Null when no touch has that number. Look it up again after each step rather than keeping the
    // pointer.
    const engine::Touch* TouchOf(int finger) {
        for (const engine::Touch& t : input().touches())
            if (t.fingerId == finger) return &t;
        return nullptr;
    }
    engine::Input& input() { return loop.input(); }
    void Step() { loop.Step(0.01f); }

    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        sdl.Handle(e);
    }

    // Must be declared before sdl, which is built with a reference to it.
    engine::Loop loop;
    SdlInput sdl{loop, nullptr, nullptr};
};

TEST_F(SdlInputTest, TheMouseIsAFingerAndCtrlDragAddsItsMirrorImage) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Step();
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    ASSERT_EQ(input().touchCount(), 1);
    // (10, 20) doubles to (20, 40), and y is then counted from the bottom: 1280 - 40 = 1240.
    EXPECT_EQ(input().GetTouch(0).position, (Vector2{20, 1240})) << "pixels from the bottom-left";

    // Ctrl in the middle of a drag puts the second finger down opposite the first.
    KeyEvent(SDLK_LCTRL, true);
    Mouse(SDL_MOUSEMOTION, 30, 40);
    Step();
    ASSERT_NE(TouchOf(SdlInput::MirrorFinger), nullptr);
    EXPECT_EQ(TouchOf(SdlInput::MirrorFinger)->phase, TouchPhase::Began);
    // The mirror begins opposite the press, not the newer position: 720 - 20 = 700 and 1280 - 1240
    // = 40. The mouse finger has already moved to (60, 1200) in this step, and the mirror catches
    // up in the next one, at (660, 80).
    EXPECT_EQ(TouchOf(SdlInput::MirrorFinger)->position, (Vector2{700, 40})) << "mirrored about the centre";
    EXPECT_EQ(TouchOf(SdlInput::MouseFinger)->position, (Vector2{60, 1200}));
    Step();
    EXPECT_EQ(TouchOf(SdlInput::MirrorFinger)->position, (Vector2{660, 80})) << "and follows it";

    Mouse(SDL_MOUSEMOTION, 50, 40);
    Step();
    EXPECT_EQ(TouchOf(SdlInput::MirrorFinger)->position, (Vector2{620, 80}));

    KeyEvent(SDLK_LCTRL, false);
    Step();
    EXPECT_EQ(TouchOf(SdlInput::MirrorFinger)->phase, TouchPhase::Ended)
        << "letting Ctrl go lifts the mirror";
    Mouse(SDL_MOUSEBUTTONUP, 50, 40);
    Step();
    EXPECT_EQ(TouchOf(SdlInput::MouseFinger)->phase, TouchPhase::Ended);
    // An ended touch stays in the list for the step that reports it and is gone after the next.
    Step();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(SdlInputTest, TouchesWheelAndKeys) {
    // Mouse events SDL makes up from touches are dropped: the finger events carry the touch.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The expected 1.5 can only come from the precise field, as the whole-number y stays 0.
    wheel.wheel.preciseY = 1.5f;
    sdl.Handle(wheel);
    KeyEvent(SDLK_ESCAPE, true);
    Step();
    // Two, not three: the mouse press above left no touch of its own.
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).fingerId, SdlInput::FirstTouchFinger);
    // 0.25 * 720 = 180 across, and (1 - 0.25) * 1280 = 960 up from the bottom.
    EXPECT_EQ(input().GetTouch(0).position, (Vector2{180, 960}));
    EXPECT_EQ(input().GetTouch(1).fingerId, SdlInput::FirstTouchFinger + 1);
    EXPECT_EQ(input().mouseScrollDelta(), (Vector2{0, 1.5f}));
    EXPECT_TRUE(input().GetKeyDown(Key::Escape));

    Finger(SDL_FINGERUP, 77, 0.25f, 0.25f);
    // The first step reports the lifted finger as ended, the second drops it and frees its number.
    // Finger 78 is still down and keeps the next one.
    Step();
    Step();
    Finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f);
    Step();
    EXPECT_NE(TouchOf(SdlInput::FirstTouchFinger), nullptr) << "a freed number is used again";
}

// Puts a button in the middle of a canvas so that events can be followed all the way to its
// listener.
class SdlInputClickTest : public SdlInputTest {
protected:
    void SetUp() override {
        // The base goes first, as it sets the window sizes and creates the camera.
        SdlInputTest::SetUp();
        engine::GameObject* canvas = loop.scene().CreateObject("Canvas");
        canvas->transform().SetLocalScale({0.01f, 0.01f, 1});
        canvas->AddComponent<engine::RectTransform>()->StretchOverParent();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* go = loop.scene().CreateObject("Button", canvas);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>()->AddListener([this] { ++clicks; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    int clicks = 0;
};

// The window's centre is the button's; (10, 10) is outside it.
TEST_F(SdlInputClickTest, AMouseClickReachesTheButtonOnceThroughTheLoop) {
    // Press and release arrive before any step, so a tap shorter than a frame must still count,
    // and the extra frames show that it counts only once.
    Mouse(SDL_MOUSEBUTTONDOWN, 180, 320);
    Mouse(SDL_MOUSEBUTTONUP, 180, 320);
    EXPECT_EQ(clicks, 0) << "nothing happens before the loop reads the frame's input";
    Frames(4);
    EXPECT_EQ(clicks, 1);

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    Frames(2);
    EXPECT_EQ(clicks, 1) << "a click beside the button";
}

TEST_F(SdlInputClickTest, ATouchAndACtrlDragClickOnce) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    Frames(3);
    EXPECT_EQ(clicks, 1) << "the first touch is the UI pointer";

    // The mirrored second finger of a pinch is no second press.
    KeyEvent(SDLK_LCTRL, true);
    // The press is at the exact centre, so its mirror lands on the same spot of the button. Were
    // the mirror a press too, the count could pass 2.
    Mouse(SDL_MOUSEBUTTONDOWN, 180, 320);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 182, 321);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, 182, 321);
    KeyEvent(SDLK_LCTRL, false);
    Frames(3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SdlInputClickTest, LosingTheFocusMidPressClicksNothing) {
    Mouse(SDL_MOUSEBUTTONDOWN, 180, 320);
    Frames(1);
    // Without a press held here, the checks below would pass for nothing.
    ASSERT_NE(loop.uiEvents().pressedButton(), nullptr);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Checked without a step: the press is dropped while the event is handled, so the late release
    // finds nothing to complete.
    EXPECT_EQ(loop.uiEvents().pressedButton(), nullptr);
    Mouse(SDL_MOUSEBUTTONUP, 180, 320);
    Frames(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(loop.uiEvents().enabled());

    // Taps switched off by the game stay off.
    loop.uiEvents().SetEnabled(false);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(loop.uiEvents().enabled());
}

}  // namespace
