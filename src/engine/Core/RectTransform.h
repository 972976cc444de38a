#pragma once

#include <array>

#include "Core/Transform.h"
#include "Math/Rect.h"

namespace Engine {

// A transform laid out in its parent's rectangle by anchors, pivot, anchored position and size.
// The local x/y position is derived from those whenever the parent is a RectTransform.
class RectTransform final : public Transform {
public:
    RectTransform() = default;
    [[nodiscard]] std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<RectTransform>(*this);
    }

    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { Change(_anchorMin, v); }
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { Change(_anchorMax, v); }
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { Change(_pivot, v); }
    [[nodiscard]] Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { Change(_anchoredPosition, v); }
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { Change(_sizeDelta, v); }
    // Offsets of the rect's corners from the anchors.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space, relative to the pivot.
    [[nodiscard]] Rect GetRect() const;
    // GetRect and LocalPosition under a parent rect already known (a walk down the tree).
    [[nodiscard]] Rect RectIn(Vector2 parentSize) const;
    [[nodiscard]] Vector3 LocalPositionIn(const Rect& parent) const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    [[nodiscard]] Rect WorldRect() const;

    [[nodiscard]] Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    [[nodiscard]] RectTransform* AsRect() override { return this; }

private:
    [[nodiscard]] Vector2 ParentSize() const;
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] bool HasRectParent() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace Engine
