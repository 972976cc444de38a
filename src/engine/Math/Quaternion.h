/*
 * Represents rotations as quaternions, built from Euler angles in degrees, combined and applied to
 * vectors with operator*, and turned back into angles. The code never normalises, so Inverse and
 * vector rotation rely on being given unit length.
 */
#pragma once

#include <cmath>

#include "Math/Mathf.h"
#include "Math/Vector.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Degrees, applied Z, then X, then Y.
    static Quaternion Euler(float ex, float ey, float ez) {
        float cx = std::cos(ex * Mathf::Deg2Rad * 0.5f), sx = std::sin(ex * Mathf::Deg2Rad * 0.5f);
        float cy = std::cos(ey * Mathf::Deg2Rad * 0.5f), sy = std::sin(ey * Mathf::Deg2Rad * 0.5f);
        float cz = std::cos(ez * Mathf::Deg2Rad * 0.5f), sz = std::sin(ez * Mathf::Deg2Rad * 0.5f);
        Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
        // In a product the right-hand rotation acts first, so reordering these factors changes the
        // result.
        return qy * qx * qz;
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    [[nodiscard]] Vector3 eulerAngles() const {
        // Inverse of Euler() for the Z-X-Y order.
        float sinx = 2.0f * (w * x - y * z);
        // Rounding can push the value slightly past 1, where asin would return NaN.
        sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
        // asin covers only -90 to 90 degrees, so other x angles return as an equivalent triple:
        // Euler(100, 0, 0) reads back as about (80, 180, 180).
        float ax = std::asin(sinx);
        float ay = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        float az = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
        auto wrap = [](float deg) {
            float r = std::fmod(deg, 360.0f);
            // fmod keeps the sign, so -90 becomes 270. The snap to 0 must follow, because a tiny
            // negative angle has just become almost 360.
            if (r < 0) r += 360.0f;
            if (r >= 359.9995f) r = 0.0f;
            return r;
        };
        return {wrap(ax * Mathf::Rad2Deg), wrap(ay * Mathf::Rad2Deg), wrap(az * Mathf::Rad2Deg)};
    }

    // Negating the vector part gives the inverse only at unit length.
    [[nodiscard]] constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        // Rotates with two cross products instead of two full quaternion products.
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Compares components, so q and its negation differ although they rotate alike.
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace Engine
