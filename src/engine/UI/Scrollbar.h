/*
 * Declares a scrollbar whose value setters, dragging and paging all meet in one private Set, so
 * clamping and notification follow the same rules whatever the source. OnPointerDown leaves press
 * state that Update consumes, and OnBeginDrag leaves a grab offset that OnDrag consumes.
 */
#pragma once

#include "Core/Object.h"
#include "UI/Event.h"
#include "UI/Selectable.h"

namespace Engine {

class Camera;
class RectTransform;

// A handle of relative `size` moving along its parent rectangle; value 0..1 (in numberOfSteps
// steps when above 1). Dragging the handle moves it; holding the pointer on the track beside
// the handle pages toward it by one handle size per frame.
class Scrollbar : public Copyable<Scrollbar, Selectable>,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other) = default;

    ObjectRef<RectTransform> handleRect;
    Event<float> onValueChanged;

    [[nodiscard]] Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    [[nodiscard]] float Value() const;
    void SetValue(float value) { Set(value, true); }
    // Still clamps and moves the handle; only onValueChanged is left out.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    [[nodiscard]] float Size() const { return _size; }
    void SetSize(float size);
    [[nodiscard]] int NumberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    [[nodiscard]] bool MayDrag(const PointerEventData& eventData) const;
    [[nodiscard]] int Axis() const;
    [[nodiscard]] bool ReverseValue() const;
    [[nodiscard]] RectTransform* ContainerRect() const;

    Direction _direction = Direction::LeftToRight;
    // Unrounded, and kept in 0..1 by Set. Read it through Value() to get the stepped value.
    float _value = 0.0f;
    // Fraction of the track the handle covers, clamped to 0..1 by SetSize.
    float _size = 0.2f;
    // Both 0 and 1 leave the value continuous; SetNumberOfSteps limits the count to 0..11.
    int _numberOfSteps = 0;
    // Grab point relative to the centre of the handle's rectangle, in the handle's local space.
    Vector2 _offset{};
    bool _pagePressed = false;
    // Screen position of the press, meaningful while _pagePressed is set. Update needs the camera
    // stored with it to map the point into the handle's rectangle.
    Vector2 _pagePoint{};
    ObjectRef<Camera> _pageCamera;

public:
    static constexpr auto REFS = Engine::Refs(&Scrollbar::handleRect);
};

}  // namespace Engine
