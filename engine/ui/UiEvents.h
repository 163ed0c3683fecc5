#pragma once
// Turns pointer presses at world points into UI button presses, clicks and scroll-view drags, hitting the
// topmost UI element in draw order. The app and the test harness own one and feed it the frame's touches.
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

namespace engine {

class Scene;
class GameObject;
class Button;
class ScrollView;

// One pointer at a time. What a point hits, walking the draw order from the top:
//  - an interactable Button whose RectTransform contains the point is hit;
//  - a UI graphic with raycastTarget whose rectangle contains the point stops the walk: the tap goes to
//    the nearest active, enabled Button on that object or its parents, or to nothing (it is blocked) if
//    there is none or that one is not interactable;
//  - canvas groups with blocksRaycasts off let taps through their subtree; world sprites never catch UI
//    taps (board taps go through the colliders).
// PointerDown presses the button hit; PointerUp releases it and clicks it when the point still hits that
// same button. A press over a ScrollView (the hit object or one of its parents) becomes a drag once the
// pointer moves more than DragThreshold() reference pixels; a drag moves the content and cancels the
// press, so its release clicks nothing. The mouse wheel over a ScrollView moves its content by
// WheelStep() reference pixels a notch, the way a drag upwards would for a notch towards the player.
// The most recently made UiEvents that still exists is reachable through Current(), so game code can
// switch taps off with UiEvents::Current()->SetEnabled(false), as it does while the board animates.
class UiEvents {
public:
    struct Hit {
        GameObject* object = nullptr;  // what caught the point (null: nothing did)
        Button* button = nullptr;      // the button the tap goes to, if any
    };

    explicit UiEvents(Scene& scene);
    ~UiEvents();
    UiEvents(const UiEvents&) = delete;
    UiEvents& operator=(const UiEvents&) = delete;

    static UiEvents* Current();
    static constexpr float DragThreshold() { return 10; }
    static constexpr float WheelStep() { return 90; }

    bool enabled() const { return enabled_; }
    // Off: pointer events are ignored and a press or drag in progress ends without a click.
    void SetEnabled(bool on);

    void PointerDown(Vector2 world);
    void PointerMove(Vector2 world);
    void PointerUp(Vector2 world);
    // notches: the wheel's turn of the frame, positive away from the player.
    void Wheel(Vector2 world, Vector2 notches);

    Hit Raycast(Vector2 world) const;
    Button* pressedButton() const { return pressed_.Get(); }
    bool dragging() const { return dragging_; }

private:
    void Cancel();

    Scene* scene_;
    bool enabled_ = true;
    bool down_ = false;
    bool dragging_ = false;
    Ref<Button> pressed_;
    Ref<ScrollView> scroll_;
    Vector2 downWorld_;
    Vector2 lastWorld_;
    UiEvents* previous_ = nullptr;
};

}  // namespace engine
