#pragma once

#include <functional>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Core/Routine.h"

namespace Engine {
class Animator;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Page::Rehearsal {

// The door of the detail page: it waits just outside the left edge of the screen on any width;
// after the start answer the UI fades, the figure walks while the scene scrolls the door in, and
// the door opens.
class RehearsalDetailSceneAnimation
    : public Engine::Copyable<RehearsalDetailSceneAnimation, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float PAUSE_SECONDS = 0.2f;
    static constexpr float WALK_SECONDS = 1.0f;

    std::vector<Engine::ObjectRef<Engine::CanvasGroup>> _uiCanvasGroupList;
    Engine::ObjectRef<Engine::RectTransform> _backgroundRect;
    Engine::ObjectRef<Engine::RectTransform> _doorRect;
    Engine::ObjectRef<Engine::RectTransform> _sdCharaAreaRect;
    Engine::ObjectRef<Engine::RectTransform> _screenCanvasRect;
    Engine::ObjectRef<Engine::GameObject> _lockMask;
    Engine::ObjectRef<Engine::Animator> _doorOpenAnimator;
    float _doorStartDistanceFromLeftBorder = 40.0f;
    float _sdCharaFinishPosX = -200.0f;
    float _doorFinishPosX = 0.0f;
    Engine::ObjectRef<Engine::GameObject> _sdChara;
    float _lastCanvasSizeX = 0.0f;
    // The bars of the app, outside the page; faded with the page's UI and restored when it goes.
    Engine::ObjectRef<Engine::CanvasGroup> _headerCanvasGroup;
    Engine::ObjectRef<Engine::CanvasGroup> _footerCanvasGroup;

    void SetData(Engine::GameObject* sdChara);
    void PlayFinishAnimation(Callback onComplete);
    [[nodiscard]] Engine::Routine PlayDoorOpenAnimation(Callback callback);
    // True from the finish sequence's start.
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _isPlaying = false;

public:
    static constexpr auto REFS = Engine::Refs(
        &RehearsalDetailSceneAnimation::_uiCanvasGroupList, &RehearsalDetailSceneAnimation::_backgroundRect,
        &RehearsalDetailSceneAnimation::_doorRect, &RehearsalDetailSceneAnimation::_sdCharaAreaRect,
        &RehearsalDetailSceneAnimation::_screenCanvasRect, &RehearsalDetailSceneAnimation::_lockMask,
        &RehearsalDetailSceneAnimation::_doorOpenAnimator,
        Engine::RunTime(&RehearsalDetailSceneAnimation::_sdChara),
        Engine::RunTime(&RehearsalDetailSceneAnimation::_headerCanvasGroup),
        Engine::RunTime(&RehearsalDetailSceneAnimation::_footerCanvasGroup));
};

}  // namespace Page::Rehearsal
