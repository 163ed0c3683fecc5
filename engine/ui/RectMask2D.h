#pragma once
// Clips the UI under its object to the object's rectangle: what lies outside is neither drawn nor hit by
// taps, so a scrolling list shows only the rows inside its window. Nested masks clip to their overlap.
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectMask2D : public CloneableComponent<RectMask2D> {
public:
    // The rectangle's bounds in world space (x, y), seen along the camera's axis; empty without a
    // RectTransform.
    Rect WorldBounds() const;
    // The overlap of two world rectangles; empty (zero size) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
