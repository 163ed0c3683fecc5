#pragma once
// An affine 4x4 matrix (column vectors), for object-to-world transforms.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // m[row][col]

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // General inverse of the affine part; a singular matrix (zero scale) gives identity.
    Matrix4x4 Inverse() const;
    Vector3 GetColumn3(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
};

}  // namespace engine
