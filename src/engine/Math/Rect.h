/*
 * Provides a plain float rectangle that stores a corner and a size and derives its other edges,
 * centre and overlap tests from them on demand.
 */
#pragma once

#include "Math/Vector.h"

namespace Engine {

// Axis-aligned rectangle, y up, (x, y) the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: {0, 0, 10, 10} contains (0, 0) but not (10, 5), so rectangles sharing an edge
    // never both claim a point.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons, so rectangles that merely touch do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Does not reorder its arguments: swapped bounds give a negative size, and Contains then
    // rejects every point.
    static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
