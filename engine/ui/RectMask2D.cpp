/*
 * Computes the world-space box of a mask's rectangle and the overlap of two such boxes.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask2D::WorldBounds() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    // Inverted limits, so the first corner replaces all four. A rotated rectangle yields the
    // upright box around it.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : rt->GetWorldCorners()) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectMask2D::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Touching edges count as no overlap: spans 0..10 and 10..20 give x0 = x1 = 10, hence zero
    // size, never a negative one.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
