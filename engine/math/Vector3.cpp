/*
 * Blends two vectors by turning the direction along the arc between them while the length changes
 * linearly.
 */
#include "engine/math/Vector3.h"

#include <algorithm>

namespace engine {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float ma = a.Magnitude(), mb = b.Magnitude();
    // A zero-length vector has no direction to turn from or to.
    if (ma < 1e-12f || mb < 1e-12f) return LerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float dot = std::clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot);
    float m = ma + (mb - ma) * t;
    if (theta < 1e-5f) return LerpUnclamped(na, nb, t).Normalized() * m;
    // Near a half turn sin(theta) nears zero, and the weights at the end would blow up.
    if (theta > 3.14159f) {
        // Opposite directions: turn about any axis perpendicular to a.
        Vector3 axis = Cross(na, Vector3{0, 0, 1});
        // The first cross product vanishes when a lies along z.
        if (axis.SqrMagnitude() < 1e-8f) axis = Cross(na, Vector3{0, 1, 0});
        axis = axis.Normalized();
        float ang = theta * t;
        Vector3 v = na * std::cos(ang) + Cross(axis, na) * std::sin(ang);
        return v * m;
    }
    float s = std::sin(theta);
    Vector3 v = na * (std::sin((1 - t) * theta) / s) + nb * (std::sin(t * theta) / s);
    return v * m;
}

}  // namespace engine
