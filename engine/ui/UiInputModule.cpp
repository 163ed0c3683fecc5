/*
 * Translates the primary button's state and the wheel into UiEvents calls, converting screen to
 * world through the main camera and doing nothing without one.
 */
#include "engine/ui/UiInputModule.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEvents.h"

namespace engine {

void UiInputModule::Process(const Input& input, UiEvents& events) {
    Camera* camera = Camera::main();
    if (!camera) return;
    Vector2 screen = input.mousePosition();
    auto world = [&] {
        Vector3 w = camera->ScreenToWorldPoint(Vector3{screen.x, screen.y, 0});
        return Vector2{w.x, w.y};
    };
    if (input.GetMouseButtonDown(0)) {
        down_ = true;
        lastScreen_ = screen;
        events.PointerDown(world());
    } else if (down_ && input.GetMouseButton(0) && !(screen == lastScreen_)) {
        // Moves are compared in screen pixels, so a still pointer sends nothing even if the camera
        // moves.
        lastScreen_ = screen;
        events.PointerMove(world());
    }
    if (const Vector2 wheel = input.mouseScrollDelta(); wheel.x != 0 || wheel.y != 0)
        events.Wheel(world(), wheel);
    // Tested separately, so a press and release within one frame both arrive, in order.
    if (down_ && input.GetMouseButtonUp(0)) {
        down_ = false;
        events.PointerUp(world());
    }
}

}  // namespace engine
