#pragma once
// Touches, mouse buttons, keys and the scroll wheel of the current frame. The app (from SDL) and tests
// inject events; BeginFrame, called by the loop at the start of each frame, turns the events queued
// since the last frame into this frame's state.
//
// Screen positions are pixels with the origin at the bottom-left corner, x right and y up (the app
// flips SDL's top-left y before injecting).
//
// Frame rule: every source (each finger, the mouse, each key) changes state at most once per
// frame, so no press or release is ever lost between two frames. A frame takes a source's queued
// events in order up to and including its first change (a touch beginning, ending or being canceled;
// a mouse button or key going down or up); that source's later events wait for the next frame, in order.
// Moves before the change are taken along with it. So a touch that began and ended between two frames
// shows Began in one frame and Ended in the next, and a click inside one frame reads Down in one
// frame and Up in the next. Scroll deltas are never held back: they add up over the frame. A Began
// for a finger that is still down (its end was lost) cancels the old touch and begins anew next frame.
//
// The primary pointer: button 0 reads the mouse's primary button and the primary touch together. A
// touch becomes the primary one when it begins while no touch is primary; it stays primary until it
// ends; a touch beginning in the frame the primary one lifted waits for the next frame, so button 0
// too changes once per frame. mousePosition() follows the last mouse event or primary touch. The app does any
// emulation beyond this (a mouse wheel standing in for a pinch, for example).
#include <array>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input {
public:
    static constexpr int MouseButtonCount = 3;  // 0 primary, 1 secondary, 2 middle

    Input() = default;

    // Makes the events queued since the last frame the current frame's input.
    void BeginFrame();

    // Event injection; events take effect at the next BeginFrame.
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPos);
    void InjectMouseButton(bool down, Vector2 screenPos, int button = 0);
    void InjectMouseMove(Vector2 screenPos);
    void InjectKey(Key key, bool down);
    void InjectScroll(Vector2 delta);
    // Forgets every touch, held button and key and every queued event (when the window loses focus).
    void Clear();

    // Touches of this frame, in the order they began; ended and canceled ones are listed in the frame
    // they ended and gone from the next.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // Button 0: the mouse's primary button or the primary touch. Buttons out of range read false.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }

    bool GetKeyDown(Key key) const;
    bool GetKey(Key key) const;
    bool GetKeyUp(Key key) const;

private:
    enum class EventKind { Touch, MouseButton, MouseMove, Key, Scroll };
    struct QueuedEvent {
        EventKind kind;
        int id = 0;  // finger, button or key
        TouchPhase phase = TouchPhase::Began;
        bool down = false;
        Vector2 position;
    };
    struct ButtonState {
        bool held = false;
        bool down = false;  // went down this frame
        bool up = false;    // went up this frame
    };
    // The sources that already changed state this frame.
    struct Blocked {
        std::vector<int> fingers;
        bool mouse = false;  // the mouse is one source: its buttons and moves keep their order
        std::array<bool, static_cast<size_t>(Key::Count)> keys{};
    };

    // Each returns false when the event must wait for the next frame.
    bool TakeTouch(const QueuedEvent& e, Blocked& blocked);
    bool TakeMouseButton(const QueuedEvent& e, Blocked& blocked);
    bool TakeKey(const QueuedEvent& e, Blocked& blocked);
    Touch* FindTouch(int fingerId);

    std::vector<QueuedEvent> queue_;
    std::vector<Touch> touches_;
    std::array<ButtonState, MouseButtonCount> mouse_{};
    std::array<ButtonState, static_cast<size_t>(Key::Count)> keys_{};
    ButtonState primaryTouch_;
    int primaryFinger_ = -1;
    bool hasPrimaryFinger_ = false;
    Vector2 mousePosition_;
    Vector2 scrollDelta_;
};

}  // namespace engine
