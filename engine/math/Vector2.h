/*
 * Component-wise arithmetic on a small value type: operators return new vectors, except += and -=,
 * which change the left operand.
 */
#pragma once
// A 2D vector of floats (screen points, UI anchors and sizes).
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A finite result needs a nonzero s.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    // The root of the summed squares: (3, 4) gives 5.
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // A t outside 0..1 runs past the ends: (0, 0) to (10, 20) at 1.5 gives (15, 30).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

// Allows the scalar on the left too, with the same result.
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
