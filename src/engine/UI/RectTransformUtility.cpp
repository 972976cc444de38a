/*
 * Converts between screen points, world points and a rectangle's local space, and measures
 * rectangle trees. The screen tests build on each other: a ray is met with the rectangle's plane,
 * the hit is taken into local space, and that point is compared with the rectangle.
 */
#include "UI/RectTransformUtility.h"

#include <cmath>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/Camera.h"

namespace Engine {
namespace {

void Ray(Vector2 screenPoint, const Camera* cam, Vector3& origin, Vector3& direction) {
    if (cam) {
        cam->ScreenPointToRay(screenPoint, origin, direction);
    } else {
        // Without a camera the ray runs straight along +z from the pixel itself, so x and y reach
        // the plane unchanged if it faces the ray or is tilted.
        origin = {screenPoint.x, screenPoint.y, -100.0f};
        direction = {0.0f, 0.0f, 1.0f};
    }
}

void Collect(const Transform& root, const Transform& t, Bounds& bounds, bool& any) {
    // A transform without a rectangle adds no corners, but its children are still visited.
    if (auto* rect = const_cast<Transform&>(t).AsRect()) {
        for (auto& corner : rect->GetWorldCorners()) {
            Vector3 p = root.InverseTransformPoint(corner);
            // The first corner replaces the default box; encapsulating it instead would wrongly
            // pull in that box's own position.
            if (any) {
                bounds.Encapsulate(p);
            } else {
                bounds = Bounds::FromPoint(p);
                any = true;
            }
        }
    }
    for (int i = 0; i < t.ChildCount(); ++i)
        Collect(root, *t.GetChild(i), bounds, any);
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& world) {
    Vector3 origin, direction;
    Ray(screenPoint, cam, origin, direction);
    Vector3 normal = rect.Rotation() * Vector3{0.0f, 0.0f, -1.0f};
    Vector3 planePoint = rect.Position();
    float denom = Vector3::Dot(direction, normal);
    // A ray parallel to the plane would divide by almost zero; `world` is then left untouched.
    if (std::fabs(denom) < 1e-8f) return false;
    // A negative t is accepted, so a plane behind the ray's origin is hit as well. For an
    // unrotated rectangle at z 0 in overlay mode, t is (100 * -1) / -1 = 100.
    float t = Vector3::Dot(planePoint - origin, normal) / denom;
    world = origin + direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) {
        local = {};
        return false;
    }
    local = rect.InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    return rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return world.xy();
    return cam->WorldToScreenPoint(world).xy();
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root,
                                                                  const Transform& child) {
    Bounds bounds{};
    bool any = false;
    Collect(root, child, bounds, any);
    return bounds;
}

}  // namespace Engine
