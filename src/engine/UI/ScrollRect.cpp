/*
 * Scrolls a content rectangle within a view in response to drags, wheel input, scrollbars and
 * position setters. Bound measures both boxes in the view's local space; the movement code works
 * from the cached pair, so UpdateBounds has to run before CalculateOffset and again after the
 * content moves. Input handlers move the content at once, and LateUpdate then applies spring,
 * inertia and clamping, refreshes the scrollbars and raises onValueChanged when something changed.
 * Scrollbar input comes back through listeners that are attached in OnEnable and removed in
 * OnDisable.
 */
#include "UI/ScrollRect.h"

#include <cmath>
#include <limits>

#include "Core/RectTransform.h"
#include "Math/Mathf.h"
#include "Time/Time.h"
#include "UI/Canvas.h"
#include "UI/PointerEventData.h"
#include "UI/RectTransformUtility.h"
#include "UI/Scrollbar.h"

namespace Engine {
namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float At(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Dampens an overstretch so that it approaches the view size but never reaches it, keeping its
// sign. With a view of 100, a stretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// Critically damped spring toward `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side. The result then snaps to
    // the target with zero velocity, so the spring does not oscillate.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

void Bound(const RectTransform* view, const RectTransform* content, Bounds& viewBounds,
           Bounds& contentBounds) {
    Rect vr = view ? view->GetRect() : Rect{};
    viewBounds = {{vr.xMin(), vr.yMin(), 0.0f}, {vr.xMax(), vr.yMax(), 0.0f}};
    if (!content || !view) {
        contentBounds = {};
        return;
    }
    auto corners = content->GetWorldCorners();
    // The box starts from a real corner, and all four are converted, so a rotated or scaled
    // content still gets an enclosing box in view space.
    contentBounds = Bounds::FromPoint(view->InverseTransformPoint(corners[0]));
    for (auto& c : corners)
        contentBounds.Encapsulate(view->InverseTransformPoint(c));
    // A content smaller than the view is padded to the view's size around its pivot.
    Vector3 size = contentBounds.size();
    Vector3 center = contentBounds.center();
    Vector2 pivot = content->Pivot();
    Vector3 viewSize = viewBounds.size();
    // The shift keeps the pivot side in place. A 60-wide content at 0 to 60 with pivot 0 in a
    // 100-wide view moves its centre from 30 to 50, and the box becomes 0 to 100.
    if (viewSize.x - size.x > 0.0f) {
        center.x -= (viewSize.x - size.x) * (pivot.x - 0.5f);
        size.x = viewSize.x;
    }
    if (viewSize.y - size.y > 0.0f) {
        center.y -= (viewSize.y - size.y) * (pivot.y - 0.5f);
        size.y = viewSize.y;
    }
    contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

float AxisPosition(const Bounds& view, const Bounds& content, int axis) {
    float contentSize = At(content.size(), axis);
    float viewSize = At(view.size(), axis);
    // With nothing hidden the division below would be by zero or a negative number, so the answer
    // is just one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    }
    // The share of the hidden length lying before the view's minimum edge: view 0 to 100 and
    // content -50 to 250 give 50 / 200 = 0.25. An overstretched content gives values outside 0 to
    // 1.
    return (At(view.min, axis) - At(content.min, axis)) / (contentSize - viewSize);
}

}  // namespace

// Copies settings and references but leaves out listener tokens, velocity and drag state. A copied
// non-zero token would make AttachScrollbar return early, and the copy would never listen to its
// scrollbar.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Copyable(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      onValueChanged(other.onValueChanged),
      _scrollbars{other._scrollbars[0], other._scrollbars[1]} {}

Scrollbar* ScrollRect::HorizontalScrollbar() const {
    return _scrollbars[0].Get();
}

Scrollbar* ScrollRect::VerticalScrollbar() const {
    return _scrollbars[1].Get();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // Detaching comes first because the token belongs to the old bar. While inactive, attaching is
    // left to OnEnable.
    DetachScrollbar(0);
    _scrollbars[0] = ObjectRef<Scrollbar>(scrollbar);
    if (IsActive()) AttachScrollbar(0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    DetachScrollbar(1);
    _scrollbars[1] = ObjectRef<Scrollbar>(scrollbar);
    if (IsActive()) AttachScrollbar(1);
}

void ScrollRect::AttachScrollbar(int axis) {
    Scrollbar* bar = _scrollbars[axis].Get();
    // A non-zero token means a listener is already registered, so repeated calls do not add a
    // second one.
    if (!bar || _scrollbarTokens[axis] != 0) return;
    // The listener holds a reference rather than `this`, so a call after this object is gone does
    // nothing.
    ObjectRef<ScrollRect> self(this);
    _scrollbarTokens[axis] = bar->onValueChanged.AddListener([self, axis](float v) {
        if (ScrollRect* s = self.Get()) s->SetNormalizedPosition(v, axis);
    });
}

void ScrollRect::DetachScrollbar(int axis) {
    if (Scrollbar* bar = _scrollbars[axis].Get(); bar && _scrollbarTokens[axis] != 0) {
        bar->onValueChanged.RemoveListener(_scrollbarTokens[axis]);
    }
    // Cleared even when the bar is already gone, so that a later attach is not refused.
    _scrollbarTokens[axis] = 0;
}

RectTransform* ScrollRect::ViewRect() const {
    return viewport ? viewport.Get() : GetRectTransform();
}

float ScrollRect::HorizontalNormalizedPosition() const {
    // Measured into locals, so these const getters give current values without touching the cached
    // boxes.
    Bounds view, contentBox;
    Bound(ViewRect(), content.Get(), view, contentBox);
    return AxisPosition(view, contentBox, 0);
}

float ScrollRect::VerticalNormalizedPosition() const {
    Bounds view, contentBox;
    Bound(ViewRect(), content.Get(), view, contentBox);
    return AxisPosition(view, contentBox, 1);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The inverse of AxisPosition: with 200 hidden and the view's minimum at 0, a value of 0.25 puts
// the content's minimum at -50. Values outside 0 to 1 are not clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    Canvas::ForceUpdateCanvases();
    UpdateBounds();
    float hidden = At(_contentBounds.size(), axis) - At(_viewBounds.size(), axis);
    float contentMin = At(_viewBounds.min, axis) - value * hidden;
    Vector3 local = c->LocalPosition();
    float target = At(local, axis) + contentMin - At(_contentBounds.min, axis);
    // Moves of 0.01 or less are ignored. A real move also clears this axis's velocity, so old
    // inertia does not carry the content off the position just set.
    if (std::fabs(At(local, axis) - target) > 0.01f) {
        (axis == 0 ? local.x : local.y) = target;
        c->SetLocalPosition(local);
        At(_velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::UpdateBounds() {
    Bound(ViewRect(), content.Get(), _viewBounds, _contentBounds);
}

// Returns the correction that closes any gap between content and view edges after a move by
// `delta`, judged from the cached boxes. With view 0 to 100 and content -50 to 250, a move of 70
// puts the left edge at 20, so the correction is -20. A locked axis gets none.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.min.xy();
    Vector2 max = _contentBounds.max.xy();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = _viewBounds.max.x - max.x;
        float minOffset = _viewBounds.min.x - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = _viewBounds.max.y - max.y;
        float minOffset = _viewBounds.min.y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    // A locked axis keeps its current position, whatever the caller computed for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Pressing stops any coasting, even if no drag follows.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !content || !ViewRect()) return;
    UpdateBounds();
    // If the projection fails, the start cursor stays at the view's local origin.
    _pointerStartLocalCursor = {};
    (void)RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *ViewRect(), eventData.position, eventData.PressEventCamera(), _pointerStartLocalCursor);
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != InputButton::Left || !IsActive() || !content || !ViewRect()) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *ViewRect(), eventData.position, eventData.PressEventCamera(), localCursor)) {
        return;
    }
    UpdateBounds();
    // Worked out from the drag's start rather than the last frame, so errors and damping do not
    // accumulate.
    Vector2 position = _contentStartPosition + (localCursor - _pointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // The offset has already put the content back at the edge; subtracting the damped offset lets
    // it go past by a reduced amount. An offset of -100 in a 100-wide view leaves it about 35.5
    // beyond the edge instead of 100.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Positive wheel movement has to lower the content's y, so the sign is flipped.
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        // With one free axis the stronger component drives it: a delta of (3, -1) scrolls a
        // vertical-only view by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling()) _scrolling = true;
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here; an Elastic content may overshoot and is sprung back in
    // LateUpdate.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Guards the division by dt further down; with no time passed nothing can move either.
    if (dt > 0.0f) {
        if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
            Vector2 position = c->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                    float speed = At(_velocity, axis);
                    // Wheel input in this frame makes the spring three times slower, so it pulls
                    // less against the scrolling.
                    float smoothTime = _scrolling ? elasticity * 3.0f : elasticity;
                    float from = At(position, axis);
                    At(position, axis) = SmoothDamp(from, from + At(offset, axis), speed, smoothTime, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    At(_velocity, axis) = speed;
                } else if (inertia) {
                    // The rate is the share of velocity left after one second, which makes the
                    // decay independent of frame rate. A rate of 0.25 with dt 0.5 halves 800 to
                    // 400, and the content moves 200.
                    At(_velocity, axis) *= std::pow(decelerationRate, dt);
                    if (std::fabs(At(_velocity, axis)) < 1.0f) At(_velocity, axis) = 0.0f;
                    At(position, axis) += At(_velocity, axis) * dt;
                } else {
                    At(_velocity, axis) = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - c->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && inertia) {
            Vector2 newVelocity = (c->AnchoredPosition() - _prevPosition) / dt;
            // Blends toward the measured drag speed, 20% of the way at dt 0.02, so one jerky frame
            // does not decide the speed at release.
            _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10.0f);
        }
    }
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        c->AnchoredPosition() != _prevPosition) {
        UpdateScrollbars(offset);
        ObjectRef<ScrollRect> self(this);
        onValueChanged.Invoke(NormalizedPosition());
        // A listener may have destroyed this object, so no member may be touched before this
        // check.
        if (!self) return;
        UpdatePrevData();
    }
    _scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    // Read afresh, because a listener may have replaced or removed the content.
    RectTransform* c = content.Get();
    _prevPosition = c ? c->AnchoredPosition() : Vector2{};
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrev = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = _scrollbars[axis].Get();
        if (!bar) continue;
        float contentSize = At(_contentBounds.size(), axis);
        float viewSize = At(_viewBounds.size(), axis);
        // The handle shrinks while overstretched: view 100, content 400 and offset 20 give 0.2
        // instead of 0.25.
        bar->SetSize(contentSize > 0.0f
                         ? Mathf::Clamp01((viewSize - std::fabs(At(offset, axis))) / contentSize)
                         : 1.0f);
        // A notification here would go back through the listener into SetNormalizedPosition, which
        // can move the content and clear its velocity.
        bar->SetValueWithoutNotify(AxisPosition(_viewBounds, _contentBounds, axis));
    }
}

void ScrollRect::OnEnable() {
    AttachScrollbar(0);
    AttachScrollbar(1);
    // Makes the next LateUpdate that has content refresh the bars and raise onValueChanged even if
    // nothing moved.
    _hasPrev = false;
}

void ScrollRect::OnDisable() {
    DetachScrollbar(0);
    DetachScrollbar(1);
    // A drag or coasting cut off by disabling must not resume when the object is enabled again.
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

}  // namespace Engine
