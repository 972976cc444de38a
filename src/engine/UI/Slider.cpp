/*
 * Keeps a value within a range and mirrors it into the anchors of a fill and a handle. Pointer
 * positions become a 0..1 fraction of the track, then a value through SetNormalizedValue, and
 * finally reach Set, which clamps, stores, redraws and optionally notifies. OnPointerDown fixes
 * the grab offset that subsequent drag events subtract.
 */
#include "UI/Slider.h"

#include <cmath>

#include "Core/RectTransform.h"
#include "Math/Mathf.h"
#include "UI/Camera.h"
#include "UI/Image.h"
#include "UI/PointerEventData.h"
#include "UI/RectTransformUtility.h"

namespace Engine {
namespace {

RectTransform* ParentRect(RectTransform* child) {
    if (!child) return nullptr;
    Transform* p = child->Parent();
    return p ? p->AsRect() : nullptr;
}

float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void SetComponent(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

int Slider::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::ReverseValue() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    if (_minValue == value) return;
    _minValue = value;
    Set(_value, true);
    // Needed even when Set finds the value unchanged, since its place in the range has moved: 5 in
    // 0..10 sits at 0.5, but after the minimum becomes 4 it sits at about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (_maxValue == value) return;
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (_wholeNumbers == whole) return;
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::Value() const {
    return _wholeNumbers ? std::nearbyint(_value) : _value;
}

// Clamps first, then rounds. In the default rounding mode nearbyint sends halves to the even
// neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
float Slider::ClampValue(float input) const {
    float v = Mathf::Clamp(input, _minValue, _maxValue);
    return _wholeNumbers ? std::nearbyint(v) : v;
}

void Slider::Set(float input, bool sendCallback) {
    float v = ClampValue(input);
    // Compares the clamped and rounded result, so input that lands on the stored value neither
    // redraws nor notifies. With whole numbers and a stored 3, an input of 3.2 stops here.
    if (_value == v) return;
    _value = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
    // An empty range has no meaningful fraction; 0 is returned instead of dividing by a width near
    // zero.
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, Value());
}

// In a range of 0..10, 0.25 gives 2.5, which is stored as 2 with whole numbers.
void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(_minValue, _maxValue, value));
}

void Slider::UpdateVisuals() {
    int axis = Axis();
    float nv = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 anchorMin{0.0f, 0.0f};
        Vector2 anchorMax{1.0f, 1.0f};
        auto* image = fill->GetGameObject()->GetComponent<Image>();
        // A filled image shows the value through its fill amount, so its anchors stay at full
        // stretch. Other fills are resized: 0.3 spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (image && image->type == Image::Type::Filled) {
            image->SetFillAmount(nv);
        } else if (ReverseValue()) {
            SetComponent(anchorMin, axis, 1.0f - nv);
        } else {
            SetComponent(anchorMax, axis, nv);
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin{0.0f, 0.0f};
        Vector2 anchorMax{1.0f, 1.0f};
        float at = ReverseValue() ? 1.0f - nv : nv;
        // Both anchors meet at one point on the axis, so the handle keeps its own length and only
        // its position changes.
        SetComponent(anchorMin, axis, at);
        SetComponent(anchorMax, axis, at);
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* cam) {
    // With a handle set, its parent alone is used; there is no fallback to the fill's parent if
    // that one is missing.
    RectTransform* clickRect = handleRect ? ParentRect(handleRect.Get()) : ParentRect(fillRect.Get());
    if (!clickRect) return;
    int axis = Axis();
    Rect r = clickRect->GetRect();
    float size = AxisOf(r.size(), axis);
    if (size <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, cam, local))
        return;
    local -= r.position();
    // On a track 200 wide, a pointer 50 from the low edge gives 0.25, which becomes 0.75 when
    // reversed. Positions past either end clamp to 0 or 1.
    float val = Mathf::Clamp01(AxisOf(local - _offset, axis) / size);
    SetNormalizedValue(ReverseValue() ? 1.0f - val : val);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared before UpdateDrag can run, or a jump to the pressed point would be shifted by the
    // previous grab.
    _offset = {};
    RectTransform* handle = handleRect.Get();
    const Camera* cam = eventData.PressEventCamera();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(
                      *handle, eventData.pointerPressRaycast.screenPosition, cam)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *handle, eventData.pointerPressRaycast.screenPosition, cam, local)) {
            // A press on the handle only remembers the grab point, so the value does not jump; a
            // press elsewhere moves it at once.
            _offset = local;
        }
    } else {
        UpdateDrag(eventData, cam);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.PressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets small pointer movements adjust the value without first covering the threshold distance.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into the range without notifying; the redraw follows separately
    // because Set skips it when nothing changed.
    Set(_value, false);
    UpdateVisuals();
}

}  // namespace Engine
