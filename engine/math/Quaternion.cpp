/*
 * Builds, combines, blends and reads back rotations; rotating a vector, blending and measuring
 * angles expect unit quaternions.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

float Wrap360(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;  // -0.00001 reads as 0, not 359.99999
    return r;
}

}  // namespace

// Half the angle goes into the components: 90 degrees about z gives z and w of about 0.7071 each.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    // The rightmost factor acts first. EulerAngles takes its formulas from this same product, so
    // the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// For a unit quaternion this equals q * v * inverse(q), at the cost of two cross products.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m02 = 2 * (x * z + w * y);
    float m12 = 2 * (y * z - w * x);
    float m22 = 1 - 2 * (x * x + y * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m00 = 1 - 2 * (y * y + z * z);
    float m20 = 2 * (x * z - w * y);
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With x at plus or minus 90 degrees, y and z turn about the same line and the entries
        // used above shrink to zero. Only their combined turn can be read, so y carries it and z
        // is 0.
        ay = std::atan2(-m20, m00);
        az = 0;
    }
    return {Wrap360(ax * Mathf::Rad2Deg), Wrap360(ay * Mathf::Rad2Deg), Wrap360(az * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping b makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Here sin(theta) is too close to zero to divide by, so a straight blend is brought back to
    // unit length.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from taking acos out
    // of range.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

}  // namespace engine
