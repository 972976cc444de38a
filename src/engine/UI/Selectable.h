#pragma once

#include <memory>
#include <string>

#include "Core/Object.h"
#include "Math/Color.h"
#include "UI/EventInterfaces.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class Graphic;
class Image;
class Sprite;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// A control the pointer can press. It keeps a small state record (pointer inside, pointer down,
// selected) and shows the derived state on its target graphic: a renderer tint (ColorTint) or a
// replacement sprite (SpriteSwap). The state is applied when a pointer event or interactable
// changes it; a canvas group's interactable is read at that moment.
class Selectable : public Engine::WithRefs<Selectable, UIBehaviour>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    // Settings only; the pointer state of the original is not copied.
    Selectable(const Selectable& other);

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    ObjectRef<Graphic> targetGraphic;

    // The target graphic when it is an image.
    [[nodiscard]] Image* GetImage() const;
    // interactable, and every canvas group above allows interaction.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState CurrentSelectionState() const;
    [[nodiscard]] bool IsPressed() const { return IsActive() && _isPointerDown && _isPointerInside; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Selectable() = default;

    void OnEnable() override;
    void OnDisable() override;
    void EvaluateAndTransition();
    virtual void DoStateTransition(SelectionState state);

private:
    bool _interactable = true;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _hasSelection = false;

public:
    static constexpr auto REFS = Engine::Refs(Engine::Optional(&Selectable::targetGraphic));
};

}  // namespace Engine
