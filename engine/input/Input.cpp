/*
 * Collects input events in a queue and turns them into state that stays fixed for a frame. The
 * Inject methods append to the queue; BeginFrame, to be called once per frame before the state is
 * queried, clears last frame's edges and applies the events in order. A finger, a key or the mouse
 * changes state at most once per frame: later events for it stay queued, so a press and release
 * that arrive together are seen in two successive frames. The first finger down also acts as mouse
 * button 0.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsEnd(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

}  // namespace

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPos) {
    // The false is a filler: touches carry their state in phase, as the other kinds use Began
    // where a phase has no meaning.
    queue_.push_back({EventKind::Touch, fingerId, phase, false, screenPos});
}

void Input::InjectMouseButton(bool down, Vector2 screenPos, int button) {
    // Dropping bad numbers here lets TakeMouseButton index mouse_ without a check of its own.
    if (button < 0 || button >= MouseButtonCount) return;
    queue_.push_back({EventKind::MouseButton, button, TouchPhase::Began, down, screenPos});
}

void Input::InjectMouseMove(Vector2 screenPos) {
    queue_.push_back({EventKind::MouseMove, 0, TouchPhase::Began, false, screenPos});
}

void Input::InjectKey(Key key, bool down) {
    if (key == Key::Count) return;
    queue_.push_back({EventKind::Key, static_cast<int>(key), TouchPhase::Began, down, {}});
}

void Input::InjectScroll(Vector2 delta) {
    // The delta travels in the position field; BeginFrame adds it to scrollDelta_, so several
    // scrolls in one frame sum up.
    queue_.push_back({EventKind::Scroll, 0, TouchPhase::Began, false, delta});
}

// Also drops events not yet applied. Held buttons and keys go straight to released without an up
// edge, and mousePosition_ keeps its last value.
void Input::Clear() {
    queue_.clear();
    touches_.clear();
    mouse_ = {};
    keys_ = {};
    primaryTouch_ = {};
    hasPrimaryFinger_ = false;
    scrollDelta_ = {};
}

// The pointer goes stale once touches_ grows or shrinks, so it must not be kept across either.
Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::BeginFrame() {
    // Last frame's ended touches leave; the others stand still until an event says otherwise.
    std::erase_if(touches_, [](const Touch& t) { return IsEnd(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Edges last one frame, while held carries over until an event changes it.
    for (ButtonState& b : mouse_) b.down = b.up = false;
    for (ButtonState& k : keys_) k.down = k.up = false;
    primaryTouch_.down = primaryTouch_.up = false;
    scrollDelta_ = {};

    // Starts empty each frame, so whatever was held back last time gets its turn now.
    Blocked blocked;
    std::vector<QueuedEvent> later;
    for (const QueuedEvent& e : queue_) {
        bool taken = true;
        switch (e.kind) {
            case EventKind::Touch:
                taken = TakeTouch(e, blocked);
                break;
            case EventKind::MouseButton:
                taken = TakeMouseButton(e, blocked);
                break;
            case EventKind::MouseMove:
                // A move queued behind a button change waits with it, so the position seen with a
                // press is the position of that press.
                taken = !blocked.mouse;
                if (taken) mousePosition_ = e.position;
                break;
            case EventKind::Key:
                taken = TakeKey(e, blocked);
                break;
            case EventKind::Scroll:
                scrollDelta_ += e.position;
                break;
        }
        if (!taken) later.push_back(e);
    }
    // The events held back keep their order and stand ahead of anything injected later.
    queue_.swap(later);
}

bool Input::TakeTouch(const QueuedEvent& e, Blocked& blocked) {
    if (Contains(blocked.fingers, e.id)) return false;
    Touch* t = FindTouch(e.id);
    const bool primary = hasPrimaryFinger_ && primaryFinger_ == e.id;
    switch (e.phase) {
        case TouchPhase::Began:
            if (t) {
                // The end of the previous touch of this finger was lost: cancel it now, begin anew next
                // frame.
                t->phase = TouchPhase::Canceled;
                // Later events of this finger must wait behind the Began that stays queued; a move
                // applied now would alter the canceled touch.
                blocked.fingers.push_back(e.id);
                if (primary) {
                    primaryTouch_.up = true;
                    primaryTouch_.held = false;
                    hasPrimaryFinger_ = false;
                }
                return false;
            }
            if (!hasPrimaryFinger_) {
                // The primary pointer changes once per frame as well.
                if (primaryTouch_.up) {
                    // Putting the new finger off by a frame keeps primaryTouch_ from showing up
                    // and down together.
                    blocked.fingers.push_back(e.id);
                    return false;
                }
                hasPrimaryFinger_ = true;
                primaryFinger_ = e.id;
                primaryTouch_.down = primaryTouch_.held = true;
                mousePosition_ = e.position;
            }
            touches_.push_back({e.id, TouchPhase::Began, e.position, {}});
            // Moves that follow in the same batch wait a frame, so a touch in phase Began has a
            // zero delta.
            blocked.fingers.push_back(e.id);
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!t) return true;  // a finger we never saw go down
            // Adds up all moves of the frame: from x 10 to 13 and then 15 gives a delta of 5.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            if (t->phase == TouchPhase::Stationary && (t->deltaPosition.x != 0 || t->deltaPosition.y != 0))
                t->phase = TouchPhase::Moved;
            if (primary) mousePosition_ = e.position;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t) return true;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.phase;
            blocked.fingers.push_back(e.id);
            if (primary) {
                mousePosition_ = e.position;
                primaryTouch_.up = true;
                primaryTouch_.held = false;
                // Other fingers still down are not promoted; the role passes to the next finger
                // that begins.
                hasPrimaryFinger_ = false;
            }
            return true;
    }
    return true;
}

bool Input::TakeMouseButton(const QueuedEvent& e, Blocked& blocked) {
    if (blocked.mouse) return false;
    ButtonState& s = mouse_[static_cast<size_t>(e.id)];
    mousePosition_ = e.position;
    // A repeat updates the position but sets no edge and does not block the mouse for the frame.
    if (e.down == s.held) return true;  // a repeat of the state we have
    s.held = e.down;
    (e.down ? s.down : s.up) = true;
    blocked.mouse = true;
    return true;
}

bool Input::TakeKey(const QueuedEvent& e, Blocked& blocked) {
    auto k = static_cast<size_t>(e.id);
    if (blocked.keys[k]) return false;
    ButtonState& s = keys_[k];
    if (e.down == s.held) return true;  // key repeat
    s.held = e.down;
    (e.down ? s.down : s.up) = true;
    blocked.keys[k] = true;
    return true;
}

bool Input::GetMouseButtonDown(int button) const {
    if (button < 0 || button >= MouseButtonCount) return false;
    // Button 0 combines the real mouse and the primary finger, so code written for the mouse works
    // with touch.
    return mouse_[static_cast<size_t>(button)].down || (button == 0 && primaryTouch_.down);
}

bool Input::GetMouseButton(int button) const {
    if (button < 0 || button >= MouseButtonCount) return false;
    return mouse_[static_cast<size_t>(button)].held || (button == 0 && primaryTouch_.held);
}

bool Input::GetMouseButtonUp(int button) const {
    if (button < 0 || button >= MouseButtonCount) return false;
    return mouse_[static_cast<size_t>(button)].up || (button == 0 && primaryTouch_.up);
}

bool Input::GetKeyDown(Key key) const {
    // Key::Count is tested first because it would index past the real keys.
    return key != Key::Count && keys_[static_cast<size_t>(key)].down;
}
bool Input::GetKey(Key key) const {
    return key != Key::Count && keys_[static_cast<size_t>(key)].held;
}
bool Input::GetKeyUp(Key key) const {
    return key != Key::Count && keys_[static_cast<size_t>(key)].up;
}

}  // namespace engine
