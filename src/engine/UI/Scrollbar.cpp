/*
 * Turns a stored 0..1 value into handle anchors along one axis of the handle's parent, and pointer
 * input back into values. Value changes go through Set, which clamps, refreshes the anchors and
 * optionally notifies. A press arms paging, which Update repeats each frame. A drag start disarms
 * it and records where the handle was grabbed, and later drag events use that offset to place the
 * handle.
 */
#include "UI/Scrollbar.h"

#include <cmath>

#include "Core/RectTransform.h"
#include "Math/Mathf.h"
#include "UI/Camera.h"
#include "UI/PointerEventData.h"
#include "UI/RectTransformUtility.h"

namespace Engine {
namespace {

float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void SetComponent(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

int Scrollbar::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::ReverseValue() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

// Null when there is no handle or the handle has no parent, so callers must check before measuring
// the track.
RectTransform* Scrollbar::ContainerRect() const {
    RectTransform* handle = handleRect.Get();
    Transform* p = handle ? handle->Parent() : nullptr;
    return p ? p->AsRect() : nullptr;
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

// The stored value stays unrounded; the step grid is applied on each read. With 5 steps, 0.3 * 4 =
// 1.2 rounds to 1 and reads as 0.25.
float Scrollbar::Value() const {
    float v = _value;
    if (_numberOfSteps > 1)
        v = std::nearbyint(v * static_cast<float>(_numberOfSteps - 1)) /
            static_cast<float>(_numberOfSteps - 1);
    return v;
}

void Scrollbar::SetSize(float size) {
    _size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    _numberOfSteps = Mathf::Clamp(steps, 0, 11);
    Set(_value, true);
    // Set returns early when the value reads the same under the new step count, so the handle is
    // placed again here.
    UpdateVisuals();
}

// Compares values as read, after rounding: with 5 steps, going from 0.25 to 0.3 is stored but
// neither redraws nor notifies.
void Scrollbar::Set(float input, bool sendCallback) {
    float before = Value();
    _value = Mathf::Clamp01(input);
    if (before == Value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(Value());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    int axis = Axis();
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    // The handle covers _size of the track, which leaves 1 - _size for travel. Value 0.5 with size
    // 0.2 gives anchors 0.4 to 0.6; value 0.25 reversed gives 0.6 to 0.8.
    float movement = Mathf::Clamp01(Value()) * (1.0f - _size);
    if (ReverseValue()) {
        SetComponent(anchorMin, axis, 1.0f - movement - _size);
        SetComponent(anchorMax, axis, 1.0f - movement);
    } else {
        SetComponent(anchorMin, axis, movement);
        SetComponent(anchorMax, axis, movement + _size);
    }
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == InputButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* container = ContainerRect();
    RectTransform* handle = handleRect.Get();
    if (!container || !handle) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position,
                                                                  eventData.PressEventCamera(), local)) {
        return;
    }
    int axis = Axis();
    Rect cr = container->GetRect();
    Vector2 handleCenter = local - _offset - cr.position();
    // Size less SizeDelta is the part spanned by the anchors, so this is the low edge of that
    // span, measured from the container's corner. In a container 100 wide with size 0.2 and no
    // offset, a pointer at 50 gives 40, and 40 / 80 = 0.5.
    Vector2 handleCorner = handleCenter - (handle->GetRect().size() - handle->SizeDelta()) * 0.5f;
    float remaining = AxisOf(cr.size(), axis) * (1.0f - _size);
    // A handle as long as the track has no travel, and the division below would be by zero.
    if (remaining <= 0.0f) return;
    float v = Mathf::Clamp01(AxisOf(handleCorner, axis) / remaining);
    SetValue(ReverseValue() ? 1.0f - v : v);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Cleared before the checks, so even a drag that is then refused ends paging.
    _pagePressed = false;
    if (!MayDrag(eventData) || !ContainerRect()) return;
    // Stays zero when the press missed the handle, which centres the handle on the pointer during
    // the drag.
    _offset = {};
    RectTransform* handle = handleRect.Get();
    Vector2 local;
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.pressPosition,
                                                           eventData.PressEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition,
                                                                 eventData.PressEventCamera(), local)) {
        _offset = local - handle->GetRect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    _pagePressed = true;
    // Paging aims at this stored point and does not follow later pointer movement.
    _pagePoint = eventData.position;
    _pageCamera = ObjectRef<Camera>(eventData.EnterEventCamera());
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
    _pagePressed = false;
    Selectable::OnPointerUp(eventData);
}

void Scrollbar::Update() {
    RectTransform* handle = handleRect.Get();
    if (!_pagePressed || !handle) return;
    const Camera* cam = _pageCamera.Get();
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, _pagePoint, cam)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, _pagePoint, cam, local)) return;
    float axisCoordinate = AxisOf(local, Axis());
    // The step is in value units: with size 0.2 the handle travels 0.2 * 0.8 = 0.16 of the track
    // per frame. The sign comes from the side of the handle's local origin the press lies on, and
    // flips when the value runs backwards.
    float step = axisCoordinate < 0.0f ? -_size : _size;
    if (ReverseValue()) step = -step;
    SetValue(Value() + step);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    Set(_value, false);
    // Set skips the redraw when the value is unchanged, so the anchors are applied explicitly.
    UpdateVisuals();
}

}  // namespace Engine
