#pragma once

#include "Core/Object.h"
#include "Math/Vector.h"
#include "UI/Bounds.h"
#include "UI/Event.h"
#include "UI/EventInterfaces.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class RectTransform;
class Scrollbar;

// Scrolls `content` inside `viewport` (this object's rectangle when unset) by dragging or the
// mouse wheel. The content follows the pointer while dragged (rubber-banding past the edges
// with Elastic); after release it keeps the drag velocity, slowed by decelerationRate per
// second (inertia), and springs back inside the viewport in about `elasticity` seconds.
// Movement runs in LateUpdate with unscaled time. onValueChanged reports normalizedPosition
// whenever the content moved or the bounds changed in a frame. Handlers are virtual so a list
// built on top (a recycling scroller) can extend them.
class ScrollRect : public Copyable<ScrollRect, UIBehaviour>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    // Settings only; motion state and scrollbar listeners are not copied.
    ScrollRect(const ScrollRect& other);

    ObjectRef<RectTransform> content;
    ObjectRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Event<Vector2> onValueChanged;

    [[nodiscard]] Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    [[nodiscard]] Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    [[nodiscard]] RectTransform* ViewRect() const;
    [[nodiscard]] Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    [[nodiscard]] bool IsDragging() const { return _dragging; }

    // 0 = left/bottom edge of the content at the viewport's, 1 = right/top.
    [[nodiscard]] Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    [[nodiscard]] float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    [[nodiscard]] float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The content's box and the viewport's, in viewport space, as of the last update.
    [[nodiscard]] Bounds ContentBounds() const { return _contentBounds; }
    [[nodiscard]] Bounds ViewBounds() const { return _viewBounds; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    virtual void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateBounds();
    // How far the content would have to move, after moving by `delta`, to sit inside the view.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void UpdateScrollbars(Vector2 offset);

private:
    void UpdatePrevData();
    void AttachScrollbar(int axis);
    void DetachScrollbar(int axis);

    ObjectRef<Scrollbar> _scrollbars[2];
    ListenerToken _scrollbarTokens[2] = {0, 0};
    Vector2 _velocity{};
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocalCursor{};
    Vector2 _contentStartPosition{};
    Bounds _contentBounds{};
    Bounds _viewBounds{};
    Bounds _prevContentBounds{};
    Bounds _prevViewBounds{};
    Vector2 _prevPosition{};
    bool _hasPrev = false;

public:
    static constexpr auto REFS = Refs(&ScrollRect::content, &ScrollRect::viewport, &ScrollRect::_scrollbars);
};

}  // namespace Engine
