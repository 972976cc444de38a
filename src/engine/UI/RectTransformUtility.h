#pragma once

#include "Math/Vector.h"
#include "UI/Bounds.h"

namespace Engine {

class Camera;
class RectTransform;
class Transform;

// Screen-space helpers for rectangles. A null camera means screen-space overlay, where world
// coordinates are screen pixels.
class RectTransformUtility {
public:
    // Where the ray through `screenPoint` meets the rectangle's plane; false when it runs parallel.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector3& world);
    // The same point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& local);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                           const Camera* cam);
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
    // The box of `child`'s rectangle (and every rectangle below it) in `root`'s local space.
    [[nodiscard]] static Bounds CalculateRelativeRectTransformBounds(const Transform& root,
                                                                     const Transform& child);
};

}  // namespace Engine
