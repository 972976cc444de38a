/*
 * Stores a box as two corners and derives centre, size and half-size from them on each call.
 */
#pragma once

#include <algorithm>

#include "Math/Vector.h"

namespace Engine {

// Axis-aligned box given by its corners.
struct Bounds {
    Vector3 min{};
    Vector3 max{};

    [[nodiscard]] constexpr Vector3 center() const { return (min + max) * 0.5f; }
    [[nodiscard]] constexpr Vector3 size() const { return max - min; }
    [[nodiscard]] constexpr Vector3 extents() const { return size() * 0.5f; }
    void Encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // Gives a zero-size box; growing it with Encapsulate then covers exactly this point and the
    // later ones.
    static Bounds FromPoint(Vector3 p) { return {p, p}; }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
