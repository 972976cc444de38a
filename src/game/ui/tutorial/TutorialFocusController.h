#pragma once

#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Math/Vector.h"
#include "ui/tutorial/TutorialEventBase.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Components::Tutorial {

class TutorialManager;

// The focus hole: narrows onto one object of the page, or shows a copy of it in the middle.
class TutorialFocusController : public Engine::WithRefs<TutorialFocusController, TutorialTweenActor> {
public:
    static constexpr float DEFAULT_SPEED = 1.0f;
    // The hole is a little larger than what it shows.
    static constexpr float HOLE_MARGIN = 1.05f;

    Engine::ObjectRef<Engine::GameObject> _maskCanvas;
    Engine::ObjectRef<Engine::GameObject> _raycastMask;
    Engine::ObjectRef<Engine::GameObject> _clip;
    Engine::ObjectRef<Engine::GameObject> _clipEffect;
    Engine::ObjectRef<Engine::RectTransform> _maskCanvasRect;
    Engine::ObjectRef<Engine::RectTransform> _clipRect;
    Engine::ObjectRef<Engine::RectTransform> _clipRectEffect;
    // Seconds the hole takes to narrow.
    float _speed = DEFAULT_SPEED;

    void StartAction(const TutorialEventData& eventData, Callback callback) override;
    void MaskFocus(Engine::GameObject* object, bool effect);
    // Closes the hole.
    void Reset();

    // The focus type a talk row names; anything unknown (other letter cases too) is MASK.
    [[nodiscard]] static FocusType ParseFocusType(const std::string& text);
    // The centre of `object`'s rectangle in world space, whatever its pivot.
    [[nodiscard]] static Engine::Vector3 WorldCentre(const Engine::GameObject& object);

    static constexpr auto REFS =
        Engine::Refs(&TutorialFocusController::_maskCanvas, &TutorialFocusController::_raycastMask,
                     &TutorialFocusController::_clip, &TutorialFocusController::_clipEffect);

protected:
    void Start() override;

private:
    void TakeRects();
    void Zoom(Engine::GameObject* object);
};

}  // namespace Components::Tutorial
