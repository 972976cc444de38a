#pragma once

#include "Core/Object.h"
#include "UI/Event.h"
#include "UI/Selectable.h"

namespace Engine {

class Camera;
class RectTransform;

// A value between minValue and maxValue (rounded with wholeNumbers), set by code or by pressing
// and dragging along the handle's (else the fill's) parent rectangle. The fill and the handle
// follow the value through their anchors. Drags start at once (no drag threshold).
class Slider : public Copyable<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    Slider(const Slider& other) = default;

    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
    Event<float> onValueChanged;

    [[nodiscard]] Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    // Changing the range or wholeNumbers clamps the value again (and reports a change).
    [[nodiscard]] float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    [[nodiscard]] float Value() const;
    // Clamped (and rounded); onValueChanged fires when the stored value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool sendCallback);
    [[nodiscard]] float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData, const Camera* cam);
    [[nodiscard]] bool MayDrag(const PointerEventData& eventData) const;
    [[nodiscard]] int Axis() const;
    [[nodiscard]] bool ReverseValue() const;

    Direction _direction = Direction::LeftToRight;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Vector2 _offset{};

public:
    static constexpr auto REFS = Engine::Refs(&Slider::fillRect, Engine::Optional(&Slider::handleRect));
};

}  // namespace Engine
