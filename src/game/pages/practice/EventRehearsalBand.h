#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Core/Routine.h"

class ButtonBase;
namespace Components {
class CountDownTimeText;
}
namespace Engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
}  // namespace Engine

// The band announcing an event rehearsal hit: it plays, then rises to the top and stays there until
// the offer closes. A band that cannot be loaded still completes its step.
class EventRehearsalBand : public Engine::Copyable<EventRehearsalBand, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;
    static constexpr float TOP_Y = -60.0f;
    static constexpr float RISE_TIME = 1.0f;

    Callback _callback;
    Engine::ObjectRef<Engine::Animator> _rehearsalAnimator;
    std::string REHEARSAL_LINE_PREFAB_PATH = "partial/page/event/common/prefabs/event_emergency_";

    void AnimationStart(Callback callback);
    void ShowBand(int rank);
    void MoveToTop();
    void Hide();

private:
    void Finish();
    static Engine::Routine PlaySpecialRehearsalAnimation(Engine::ObjectRef<EventRehearsalBand> self);
};

// The offer of the raid the play ran into: its power, time left, level, stage card and host, with
// start, give up and later.
class EventRehearsalPopup : public Engine::Copyable<EventRehearsalPopup, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;
    static constexpr float OPEN_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.2f;

    Engine::ObjectRef<Engine::GameObject> _gallanPowerGaugeArea;
    // Template names of the power gauge, the stage card and the host.
    std::string _gallanPowerGaugePrefab;
    Engine::ObjectRef<Engine::GameObject> _gallanPowerGauge;
    Engine::ObjectRef<Components::CountDownTimeText> _remainingTimeText;
    std::vector<std::shared_ptr<Engine::Sprite>> _levelImageList;
    Engine::ObjectRef<Engine::Image> _level;
    Engine::ObjectRef<Engine::GameObject> _rehearsalListItemArea;
    std::string _rehearsalListItemPrefab;
    Engine::ObjectRef<Engine::GameObject> _characterConciergePrefab;
    Engine::ObjectRef<Engine::GameObject> _characterConciergeArea;
    Callback StartAction;
    Callback CancelAction;
    Callback LaterAction;
    Engine::ObjectRef<ButtonBase> _startButton;
    Engine::ObjectRef<ButtonBase> _cancelButton;
    Engine::ObjectRef<ButtonBase> _laterButton;
    Engine::ObjectRef<Engine::GameObject> _wrapper;
    Engine::ObjectRef<Engine::CanvasGroup> _mask;

    // Nothing without a raid in the play.
    void Show();
    void OpenAnimation();
    void SetMember();
    void Hide();

    static constexpr auto REFS = Engine::Refs(
        &EventRehearsalPopup::_gallanPowerGaugeArea, Engine::RunTime(&EventRehearsalPopup::_gallanPowerGauge),
        &EventRehearsalPopup::_remainingTimeText, &EventRehearsalPopup::_level,
        &EventRehearsalPopup::_rehearsalListItemArea, &EventRehearsalPopup::_characterConciergePrefab,
        &EventRehearsalPopup::_characterConciergeArea, &EventRehearsalPopup::_startButton,
        &EventRehearsalPopup::_cancelButton, &EventRehearsalPopup::_laterButton,
        &EventRehearsalPopup::_wrapper, &EventRehearsalPopup::_mask);
};
