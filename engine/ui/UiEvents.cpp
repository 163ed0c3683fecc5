/*
 * Routes one pointer's press, move, release and wheel to the buttons and scroll views under it.
 * PointerDown casts a ray through the draw order and remembers the button and scroll view it
 * found; PointerMove may turn that press into a drag, and PointerUp clicks only if no drag began
 * and the same button is hit again. Cancel is the common way out, returning the press state to
 * idle without a click.
 */
#include "engine/ui/UiEvents.h"

#include "engine/render/DrawOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Head of a chain: each UiEvents keeps the one it displaced in previous_ and puts it back on
// destruction.
UiEvents* currentUiEvents = nullptr;

// The entry's kind decides the cast, so it must match the component's real type. Buttons are
// handled by Raycast before this is asked.
bool CatchesRays(const DrawEntry& e) {
    switch (e.kind) {
        case DrawEntry::Kind::Image:
            return static_cast<const Image*>(e.component)->raycastTarget();
        case DrawEntry::Kind::RawImage:
            return static_cast<const RawImage*>(e.component)->raycastTarget();
        case DrawEntry::Kind::Text:
            return static_cast<const Text*>(e.component)->raycastTarget();
        default:
            return false;
    }
}

// Starts at the object itself and climbs. A disabled button is passed over, but one that is merely
// not interactable is returned, and Raycast then lets it block the tap.
Button* NearestButton(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        for (Button* b : o->GetComponents<Button>())
            if (b->isActiveAndEnabled()) return b;
    return nullptr;
}

ScrollView* NearestScrollView(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        for (ScrollView* s : o->GetComponents<ScrollView>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

bool Contains(const Component& c, Vector2 world) {
    const RectTransform* rt = c.GetComponent<RectTransform>();
    return rt && rt->ContainsWorldPoint(world);
}

}  // namespace

UiEvents::UiEvents(Scene& scene) : scene_(&scene) {
    previous_ = currentUiEvents;
    currentUiEvents = this;
}

UiEvents::~UiEvents() {
    if (currentUiEvents == this) currentUiEvents = previous_;
}

UiEvents* UiEvents::Current() {
    return currentUiEvents;
}

void UiEvents::SetEnabled(bool on) {
    // Clearing the press here also means that a move or release arriving after switching on again
    // is ignored until a new press.
    if (!on) Cancel();
    enabled_ = on;
}

void UiEvents::Cancel() {
    if (Button* b = pressed_.Get()) b->Release();
    pressed_ = nullptr;
    scroll_ = nullptr;
    down_ = false;
    dragging_ = false;
}

UiEvents::Hit UiEvents::Raycast(Vector2 world) const {
    std::vector<DrawEntry> entries = DrawOrder::CollectWithButtons(*scene_);
    // Later entries are drawn on top, so the walk runs backwards to meet the topmost first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const DrawEntry& e = *it;
        if (e.kind == DrawEntry::Kind::Sprite || !e.raycastable) continue;
        // Cut away by a mask (a list row scrolled out of its window): nothing there to tap.
        if (e.clipped && !e.clip.Contains(world)) continue;
        if (e.kind == DrawEntry::Kind::Button) {
            auto* b = static_cast<Button*>(e.component);
            // A button that is missed or not interactable does not stop the walk, unlike a graphic
            // that catches rays.
            if (b->IsInteractable() && Contains(*b, world)) return {b->gameObject(), b};
            continue;
        }
        if (!CatchesRays(e) || !Contains(*e.component, world)) continue;
        GameObject* object = e.component->gameObject();
        Button* b = NearestButton(object);
        // The object is returned even without a button, so a press on a plain graphic can still
        // find a scroll view above it in the hierarchy.
        return {object, b && b->IsInteractable() ? b : nullptr};
    }
    return {};
}

void UiEvents::PointerDown(Vector2 world) {
    if (!enabled_) return;
    // A second press without a release between them first lets go of the button still held.
    Cancel();
    Hit hit = Raycast(world);
    down_ = true;
    downWorld_ = lastWorld_ = world;
    pressed_ = hit.button;
    if (hit.button) hit.button->Press();
    scroll_ = NearestScrollView(hit.object);
}

void UiEvents::PointerMove(Vector2 world) {
    if (!enabled_ || !down_) return;
    ScrollView* scroll = scroll_.Get();
    if (!scroll) return;
    if (!dragging_) {
        // Measured in the content's parent units, so the canvas scale does not change the
        // threshold: a distance of exactly 10 is still a press.
        Vector2 moved = scroll->ContentDelta(downWorld_, world);
        if (moved.Magnitude() <= DragThreshold()) return;
        dragging_ = true;
        if (Button* b = pressed_.Get()) b->Release();
        pressed_ = nullptr;
    }
    // The first drag step covers the whole way from the press, so the content follows the pointer.
    scroll->Drag(scroll->ContentDelta(lastWorld_, world));
    lastWorld_ = world;
}

void UiEvents::PointerUp(Vector2 world) {
    if (!enabled_ || !down_) return;
    // Both values are read before Cancel clears them.
    Button* b = pressed_.Get();
    bool dragged = dragging_;
    Cancel();
    if (dragged || !b) return;
    if (Raycast(world).button == b) b->Click();
}

// Needs no press. One notch away from the player, y = 1, becomes a drag of -90 along y.
void UiEvents::Wheel(Vector2 world, Vector2 notches) {
    if (!enabled_ || (notches.x == 0 && notches.y == 0)) return;
    ScrollView* scroll = NearestScrollView(Raycast(world).object);
    if (!scroll) return;
    // Turning away from the player shows what lies above, as dragging the content down would.
    scroll->Drag({-notches.x * WheelStep(), -notches.y * WheelStep()});
}

}  // namespace engine
