#pragma once

#include <functional>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/UIEventBase.h"

class AnimationController;
namespace Engine {
class Text;
}

// The head-up display of the practice play: its phase layouts and the UI steps of the turn
// scripts that the HUD answers. Every step it answers calls back exactly once, also when a
// widget or an icon is missing.
class InGameUIManager : public Engine::Copyable<InGameUIManager, UIEventBase> {
public:
    enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3 };

    Engine::ObjectRef<Engine::GameObject> _turnCount;
    Engine::ObjectRef<Engine::Text> _turnCountText;
    Engine::ObjectRef<Engine::GameObject> _jewelBoard;
    Engine::ObjectRef<Engine::GameObject> _effect;
    Engine::ObjectRef<Engine::GameObject> _syncroTitle;
    Engine::ObjectRef<Engine::GameObject> _jewelIcon;
    Engine::ObjectRef<Engine::GameObject> _pauseButton;
    Engine::ObjectRef<Engine::GameObject> _guideObject;
    Engine::ObjectRef<Engine::GameObject> _fastButton;
    // The full-gauge effect, where the layout has one; the loaded skill background.
    Engine::ObjectRef<AnimationController> _syncroAnimation;
    Engine::ObjectRef<Engine::GameObject> _eventRehearsalButton;
    Engine::ObjectRef<Engine::GameObject> _skillBgAnimation;
    Callback _syncroCallback;

    void StartAnimation(InGameState::UIEventData eventData, Callback callback) override;

    // The first turn ready: turn counter, board, guide and effect shown, the raid button by rule.
    void PrepareUI();
    void HideAllUI();
    void InProgressUI();
    // The gauge follows the state; on the turn that filled it the full-gauge effect plays, then
    // the held SYNCROGUAGE step completes 2 s later in real time.
    void UpdateSyncroPoint();
    // "<size=34>3</size>/10": the turn in play of the turn limit.
    void UpdateTurnCount();
    void ShowEventRaidButton();
    void HideEventRaidButton();

    static constexpr float JEWEL_STAGGER = 0.2f;  // real seconds between two flights
    static constexpr float JEWEL_SETTLE = 0.1f;   // real seconds after the last landing
    static constexpr float JEWEL_FLIGHT = 2.45f;  // scaled seconds of one flight's path
    static constexpr float SYNCRO_HOLD = 2.0f;    // real seconds after the full-gauge effect
    static constexpr float GAUGE_TWEEN = 0.5f;    // scaled seconds of the gauge's move

    static constexpr auto REFS =
        Engine::Refs(&InGameUIManager::_turnCount, &InGameUIManager::_jewelBoard, &InGameUIManager::_effect,
                     &InGameUIManager::_syncroTitle, &InGameUIManager::_jewelIcon,
                     &InGameUIManager::_pauseButton, &InGameUIManager::_guideObject,
                     &InGameUIManager::_fastButton, &InGameUIManager::_eventRehearsalButton);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DropItem(Callback callback);
    // One jewel's way to its board slot; `landed` runs once, at once when there is nothing to fly.
    void Fly(const Logic::Item& item, Callback landed);
    void SyncroFull();
    void Subscribe();

    Engine::ListenerToken _syncroToken = 0;
    Engine::ListenerToken _stateToken = 0;
};
