/*
 * Works out the rectangle and local position from anchors, pivot, anchored position and size delta
 * on demand, storing no result. Sizes are resolved by climbing through rect parents, so a query
 * costs a walk up that chain. Setters go the other way and solve for the anchored position or size
 * delta that gives the requested value.
 */
#include "Core/RectTransform.h"

#include "Core/GameObject.h"

namespace Engine {
namespace {

Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

bool RectTransform::HasRectParent() const {
    Transform* parent = Parent();
    return parent && parent->AsRect();
}

Rect RectTransform::ParentRect() const {
    Transform* parent = Parent();
    RectTransform* rect = parent ? parent->AsRect() : nullptr;
    return rect ? rect->GetRect() : Rect{};
}

Vector2 RectTransform::ParentSize() const {
    return ParentRect().size();
}

Rect RectTransform::GetRect() const {
    return RectIn(ParentSize());
}

Rect RectTransform::RectIn(Vector2 parentSize) const {
    // Anchors 0 to 1 in a 200 by 100 parent with size delta (-20, -10) give 180 by 90; a centred
    // pivot puts the lower corner at (-90, -45).
    Vector2 size = Vector2::Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    if (!HasRectParent()) return {_anchoredPosition.x, _anchoredPosition.y, _localPosition.z};
    return LocalPositionIn(ParentRect());
}

Vector3 RectTransform::LocalPositionIn(const Rect& parent) const {
    // The pivot picks a point between the anchors: with both at (1, 1) in a parent spanning (-100,
    // -50) to (100, 50) it is (100, 50), and an anchored position of (-10, -10) gives (90, 40).
    Vector2 reference =
        parent.position() + Vector2::Scale(parent.size(), LerpUnclamped(_anchorMin, _anchorMax, _pivot));
    Vector2 xy = reference + _anchoredPosition;
    return {xy.x, xy.y, _localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    Change(_localPosition.z, position.z);
    if (!HasRectParent()) {
        Change(_anchoredPosition, position.xy());
        return;
    }
    // Inverse of LocalPositionIn, so the reference must be computed the same way in both.
    Rect parent = ParentRect();
    Vector2 reference =
        parent.position() + Vector2::Scale(parent.size(), LerpUnclamped(_anchorMin, _anchorMax, _pivot));
    Change(_anchoredPosition, position.xy() - reference);
}

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Read before _sizeDelta changes, since this corner is derived from it and has to stay put.
    Vector2 offsetMax = OffsetMax();
    Change(_sizeDelta, offsetMax - value);
    Change(_anchoredPosition, value + Vector2::Scale(_sizeDelta, _pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offsetMin = OffsetMin();
    Change(_sizeDelta, value - offsetMin);
    Change(_anchoredPosition, offsetMin + Vector2::Scale(_sizeDelta, _pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parent = ParentSize();
    if (axis == 0) {
        // Parent 200 wide, anchors 0.25 to 0.75, size 150: 150 - 100 leaves a delta of 50.
        Change(_sizeDelta.x, size - parent.x * (_anchorMax.x - _anchorMin.x));
    } else {
        Change(_sizeDelta.y, size - parent.y * (_anchorMax.y - _anchorMin.y));
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::WorldRect() const {
    // Rotation can put any corner at an extreme, so all four are compared; depth is dropped.
    auto corners = GetWorldCorners();
    float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
    for (auto& c : corners) {
        xmin = std::min(xmin, c.x);
        xmax = std::max(xmax, c.x);
        ymin = std::min(ymin, c.y);
        ymax = std::max(ymax, c.y);
    }
    return Rect::MinMax(xmin, ymin, xmax, ymax);
}

}  // namespace Engine
