/*
 * Checks how queued touch, mouse, key and scroll events turn into the state a game reads once a
 * frame. The Inject calls only queue; BeginFrame then takes as much of the queue as one frame may
 * show and leaves the rest for later frames. The tests therefore inject, begin a frame and read,
 * in that order. The last test does the same through Loop, whose Step begins the input frame
 * before components update.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// What one frame showed of a finger: its phase, or nothing when it is not listed.
struct Seen {
    bool present;
    TouchPhase phase;
    // Compares phase even when present is false, so absent fingers must carry the same filler
    // phase to be equal.
    bool operator==(const Seen&) const = default;
};

// Searches by finger id, as a finger's place in the list changes when others come and go.
Seen Finger(const Input& in, int id) {
    for (const Touch& t : in.touches())
        if (t.fingerId == id) return {true, t.phase};
    // Began is only a filler here and must match the one in None, or an absent finger would never
    // equal it.
    return {false, TouchPhase::Began};
}

constexpr Seen None{false, TouchPhase::Began};
constexpr Seen Began{true, TouchPhase::Began};
constexpr Seen Moved{true, TouchPhase::Moved};
constexpr Seen Still{true, TouchPhase::Stationary};
constexpr Seen Ended{true, TouchPhase::Ended};
constexpr Seen Canceled{true, TouchPhase::Canceled};

// Primary fills these in the same order. A press frame reads {true, true, false} and a release
// frame {false, false, true}: the button no longer counts as held in the frame that reports it up.
struct PointerFrame {
    bool down, held, up;
    bool operator==(const PointerFrame&) const = default;
};

PointerFrame Primary(const Input& in) {
    return {in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0)};
}

}  // namespace

// A game that looks once a frame must not miss a quick tap, so an event that would change a
// finger's phase a second time waits for the next frame. With Began and Ended queued together, the
// first frame shows Began, the second Ended, and the third no longer lists the finger.
TEST(InputTest, EachFingerChangesPhaseAtMostOncePerFrame) {
    struct Case {
        const char* name;
        std::vector<TouchPhase> events;  // all queued before the first frame
        // The length also decides how many frames are run, so a list that ends in None checks that
        // the finger has gone.
        std::vector<Seen> frames;
    };
    // In the third case the waiting move and the end share the second frame, which shows Ended and
    // no Moved. When nothing follows the move, as in the last case, that frame shows Moved.
    const std::vector<Case> cases = {
        {"tap between two frames", {TouchPhase::Began, TouchPhase::Ended}, {Began, Ended, None}},
        {"tap canceled", {TouchPhase::Began, TouchPhase::Canceled}, {Began, Canceled, None}},
        {"moves wait behind the began",
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended},
         {Began, Ended, None}},
        {"two taps",
         {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended},
         {Began, Ended, Began, Ended, None}},
        {"a move behind the began waits a frame",
         {TouchPhase::Began, TouchPhase::Moved},
         {Began, Moved, Still}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input in;
        float x = 0;
        // x grows by 10 with each event, so a Moved event really changes the position. Finger 7 is
        // used so that an id cannot pass for an index.
        for (TouchPhase p : c.events) in.InjectTouch(7, p, {x += 10, 5});
        std::vector<Seen> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            in.BeginFrame();
            seen.push_back(Finger(in, 7));
        }
        EXPECT_EQ(seen, c.frames);
    }
}

// The finger has to leave before it can come back. The second Began makes frame two show Canceled,
// and the touch itself begins in frame three at its own position, {50, 50}.
TEST(InputTest, BeganWhileDownCancelsThenBeginsNextFrame) {
    Input in;
    in.InjectTouch(1, TouchPhase::Began, {10, 10});
    in.BeginFrame();
    in.InjectTouch(1, TouchPhase::Began, {50, 50});  // the end of the first touch never came
    in.BeginFrame();
    EXPECT_EQ(Finger(in, 1), Canceled);
    in.BeginFrame();
    EXPECT_EQ(Finger(in, 1), Began);
    EXPECT_EQ(in.GetTouch(0).position, (Vector2{50, 50}));
}

TEST(InputTest, MovesAddUpWithinAFrameAndStandStillAfter) {
    Input in;
    in.InjectTouch(0, TouchPhase::Began, {100, 200});
    in.InjectTouch(1, TouchPhase::Began, {300, 200});
    in.BeginFrame();
    // The GetTouch calls take an index, not a finger id, so the count has to be right before they
    // are made.
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);

    // Both moves fall into one frame: the position is the last one, and the delta runs from the
    // previous frame's position, {330 - 300, 196 - 200} = {30, -4}.
    in.InjectTouch(1, TouchPhase::Moved, {310, 200});
    in.InjectTouch(1, TouchPhase::Moved, {330, 196});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(1).position, (Vector2{330, 196}));
    EXPECT_EQ(in.GetTouch(1).deltaPosition, (Vector2{30, -4}));

    // Moves before an end come with it; the finger that lifted is listed once more, then gone.
    in.InjectTouch(0, TouchPhase::Moved, {120, 200});
    // The end carries a position of its own, which counts too: from 100 by way of 120 to 125 makes
    // a delta of 25.
    in.InjectTouch(0, TouchPhase::Ended, {125, 200});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vector2{25, 0}));
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(1).deltaPosition, (Vector2{0, 0}));
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    // Finger 1 has moved up to index 0 now that finger 0 is gone.
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
}

// Press, move and release arrive before the first frame. That frame stops at the press, with the
// pointer still at x = 40; the second takes the move and the release together and ends at x = 50.
TEST(InputTest, MouseClickReadsDownThenUpOnConsecutiveFrames) {
    Input in;
    in.InjectMouseButton(true, {40, 60});
    in.InjectMouseMove({45, 60});
    in.InjectMouseButton(false, {50, 60});
    in.BeginFrame();
    EXPECT_EQ(Primary(in), (PointerFrame{true, true, false}));
    EXPECT_EQ(in.mousePosition(), (Vector2{40, 60}));  // the rest waits behind the press
    in.BeginFrame();
    EXPECT_EQ(Primary(in), (PointerFrame{false, false, true}));
    EXPECT_EQ(in.mousePosition(), (Vector2{50, 60}));
    in.BeginFrame();
    EXPECT_EQ(Primary(in), (PointerFrame{false, false, false}));
}

// Down is true only in the frame of the press, while held stays true until the release.
TEST(InputTest, HeldButtonIsDownForExactlyOneFrame) {
    Input in;
    in.InjectMouseButton(true, {1, 1});
    std::vector<PointerFrame> frames;
    for (int i = 0; i < 3; ++i) {
        in.BeginFrame();
        frames.push_back(Primary(in));
    }
    in.InjectMouseButton(false, {1, 1});
    in.BeginFrame();
    frames.push_back(Primary(in));
    EXPECT_EQ(frames,
              (std::vector<PointerFrame>{
                  {true, true, false}, {false, true, false}, {false, true, false}, {false, false, true}}));
    // A button that was not pressed reads as up, and so does number 7: the query answers false
    // instead of failing.
    EXPECT_FALSE(in.GetMouseButtonDown(1));
    EXPECT_FALSE(in.GetMouseButtonDown(7));
}

// Touches also drive mouse button 0 and the pointer. The finger that pressed the button owns it
// until it lifts, so fingers 3, 4 and 5 show in turn an owner, a bystander and a new owner.
TEST(InputTest, FirstTouchDrivesThePrimaryButton) {
    Input in;
    in.InjectTouch(3, TouchPhase::Began, {100, 100});
    in.BeginFrame();
    EXPECT_EQ(Primary(in), (PointerFrame{true, true, false}));
    EXPECT_EQ(in.mousePosition(), (Vector2{100, 100}));

    // A second finger neither presses again nor moves the pointer.
    in.InjectTouch(4, TouchPhase::Began, {500, 500});
    in.BeginFrame();
    EXPECT_EQ(Primary(in), (PointerFrame{false, true, false}));
    EXPECT_EQ(in.mousePosition(), (Vector2{100, 100}));

    // The lift still moves the pointer to its own position, in the same frame that reports the
    // button up.
    in.InjectTouch(3, TouchPhase::Ended, {110, 100});
    in.BeginFrame();
    EXPECT_EQ(Primary(in), (PointerFrame{false, false, true}));
    EXPECT_EQ(in.mousePosition(), (Vector2{110, 100}));

    // With the primary finger gone, the one still down does not take over; the next to go down does.
    in.BeginFrame();
    EXPECT_EQ(Primary(in), (PointerFrame{false, false, false}));
    // The wait for a later frame holds for one finger's own events. These come from two fingers,
    // so the end of 4 and the beginning of 5 are handled in one frame.
    in.InjectTouch(4, TouchPhase::Ended, {500, 500});
    in.InjectTouch(5, TouchPhase::Began, {200, 300});
    in.BeginFrame();
    EXPECT_EQ(Primary(in), (PointerFrame{true, true, false}));
    EXPECT_EQ(in.mousePosition(), (Vector2{200, 300}));
}

TEST(InputTest, BackKeyGoesDownForOneFrame) {
    Input in;
    in.InjectKey(Key::Escape, true);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_FALSE(in.GetKeyDown(Key::Return));
    // The key is already down, so a second press changes nothing: down stays false and held stays
    // true.
    in.InjectKey(Key::Escape, true);  // auto-repeat while held
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    // Up, down and up again are queued at once, and each takes a frame of its own. Up is therefore
    // true in frames one and three, down in frame two, and the fourth frame has nothing left to
    // report.
    in.InjectKey(Key::Escape, false);
    in.InjectKey(Key::Escape, true);
    in.InjectKey(Key::Escape, false);
    std::vector<bool> down, up;
    for (int i = 0; i < 4; ++i) {
        in.BeginFrame();
        down.push_back(in.GetKeyDown(Key::Escape));
        up.push_back(in.GetKeyUp(Key::Escape));
    }
    EXPECT_EQ(down, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(up, (std::vector<bool>{true, false, true, false}));
}

// Scrolling has no phases, so it need not wait: 1 and 2 add up to 3 in the first frame even though
// the release between them is held back. The next frame starts again from zero.
TEST(InputTest, ScrollAddsUpOverTheFrameOnly) {
    Input in;
    in.InjectScroll({0, 1});
    in.InjectMouseButton(true, {0, 0});
    in.InjectMouseButton(false, {0, 0});  // held back; the scroll behind it is not
    in.InjectScroll({0, 2});
    in.BeginFrame();
    EXPECT_EQ(in.mouseScrollDelta(), (Vector2{0, 3}));
    in.BeginFrame();
    EXPECT_EQ(in.mouseScrollDelta(), (Vector2{0, 0}));
}

// When Clear is called, a finger and a key are held and the finger's end is still queued. Neither
// may show afterwards: the queued end must not list the finger again, and mouse button 0, which
// the finger was pressing, must be up.
TEST(InputTest, ClearForgetsHeldStateAndQueue) {
    Input in;
    in.InjectTouch(0, TouchPhase::Began, {1, 1});
    in.InjectKey(Key::Escape, true);
    in.BeginFrame();
    in.InjectTouch(0, TouchPhase::Ended, {1, 1});
    in.Clear();
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetKey(Key::Escape));
}

namespace {

// Notes the number of each frame in which its Update sees a touch begin, so a repeated or late
// Began would show in the list.
class TapReader : public Component {
public:
    std::vector<int> beganFrames;
    void Update() override {
        const Input& in = loop().input();
        for (const Touch& t : in.touches())
            if (t.phase == TouchPhase::Began) beganFrames.push_back(static_cast<int>(loop().frameCount()));
    }
};

}  // namespace

// The first Step runs with no events, so the tap queued after it belongs to frame 2. The third
// Step shows the same touch as Ended, which adds no entry; {2} thus proves both the timing and
// that Began was seen once.
TEST(InputTest, LoopTurnsQueuedEventsIntoTheFrameBeforeUpdates) {
    Loop loop;
    auto* reader = loop.scene().CreateObject("reader")->AddComponent<TapReader>();
    loop.Step(0.016f);
    loop.input().InjectTouch(0, TouchPhase::Began, {10, 10});
    loop.input().InjectTouch(0, TouchPhase::Ended, {10, 10});
    loop.Step(0.016f);
    loop.Step(0.016f);
    EXPECT_EQ(reader->beganFrames, (std::vector<int>{2}));
}
