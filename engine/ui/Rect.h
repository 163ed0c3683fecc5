#pragma once
// An axis-aligned rectangle in a UI element's local space: position of its lower-left corner and size.
#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside; a negative size is read as the same rectangle the other way round.
    bool Contains(Vector2 p) const {
        float x0 = std::min(x, x + width), x1 = std::max(x, x + width);
        float y0 = std::min(y, y + height), y1 = std::max(y, y + height);
        return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
