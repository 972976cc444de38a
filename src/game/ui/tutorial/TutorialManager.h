#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ActionController.h"
#include "app/SingletonFixture.h"
#include "masterdata/records/DTOSdMotion.h"
#include "ui/tutorial/TutorialEventBase.h"

class BTAction;
namespace API {
class IntroductionResponse;
}
namespace Engine {
class CanvasGroup;
class GameObject;
}  // namespace Engine

namespace Components::Tutorial {

class TutorialActiveController;
class TutorialCharacterController;
class TutorialFocusController;
class TutorialMessageController;

// The tutorial overlay: dims the page, lets small characters talk row by row, narrows a hole
// onto one page object and lifts objects above the dim. Kept across page and scene changes;
// it exists only where the overlay's template was instantiated.
class TutorialManager
    : public Engine::WithRefs<TutorialManager, Zelvin::Util::SingletonFixture<TutorialManager>> {
public:
    static constexpr bool CREATE_IF_MISSING = false;

    using TutorialStatus = Components::Tutorial::TutorialStatus;
    using FocusType = Components::Tutorial::FocusType;
    using CharacterPosition = Components::Tutorial::CharacterPosition;
    using TutorialEventData = Components::Tutorial::TutorialEventData;
    using Callback = std::function<void()>;
    using StepCallback = std::function<void(const API::IntroductionResponse&)>;

    // Unsubscribes when it goes.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Engine::ObjectRef<TutorialManager> manager, int id) : _manager(manager), _id(id) {}
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Release(); }
        void Release();

    private:
        Engine::ObjectRef<TutorialManager> _manager;
        int _id = 0;
    };

    Engine::ObjectRef<Engine::GameObject> _raycastMask;
    Engine::ObjectRef<Engine::GameObject> _grayMask;
    Engine::ObjectRef<Engine::GameObject> _baseChara;
    Engine::ObjectRef<Engine::GameObject> _charaGroup;
    Engine::ObjectRef<TutorialMessageController> _messageCtrl;
    Engine::ObjectRef<TutorialFocusController> _focusCtrl;
    Engine::ObjectRef<TutorialActiveController> _activeCtrl;
    Engine::ObjectRef<Engine::CanvasGroup> _canvasGroup;
    Engine::ObjectRef<Engine::GameObject> _gamecycleMain;
    Engine::ObjectRef<Engine::GameObject> _gamecycle1;
    Engine::ObjectRef<Engine::GameObject> _gamecycle2;
    Engine::ObjectRef<Engine::GameObject> _gamecycle3;
    Engine::ObjectRef<Engine::GameObject> _rehearsalMain;
    std::int32_t sequenceId = 0;
    std::unique_ptr<BTAction> tutorialAction;
    std::map<int, Engine::ObjectRef<TutorialCharacterController>> characterList;
    TutorialStatus status = TutorialStatus::PAUSE;
    std::vector<Engine::ObjectRef<Engine::GameObject>> focusObjectList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> zoomObjectCacheList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> activeObjectCacheList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> activeDummyCacheList;
    std::int32_t sdSortingOrder = 1;
    std::vector<DTO::DTOSdMotion> motionList;

    TutorialManager();
    ~TutorialManager() override;

    // Raised when a talk ends and by StatusChange.
    [[nodiscard]] Subscription SubscribeStatusChanged(Callback callback);

    void Initialize(Callback callback);
    void AddFocusObject(Engine::GameObject* focus);
    // The talk of table `id`; a positive `duration` delays its start by that many seconds.
    void CreateSequence(std::int32_t id, float duration = 0.0f);
    void StatusChange(TutorialStatus newStatus);
    void Active();
    void ActiveGameCycle();
    void ActiveRehearsal();
    void Hide();
    void Disable();
    void ResetFocus();
    void ResetUIList();
    void HideCharacter();
    // Reports a tutorial step; `callback` runs only on success.
    static void CheckStep(std::int32_t id, StepCallback callback = {});
    static void CheckStep(std::int32_t id, std::int32_t charaId, StepCallback callback);
    [[nodiscard]] static float GetPosition(CharacterPosition position);
    [[nodiscard]] std::string GetMotion(std::int32_t motionId);
    [[nodiscard]] const std::vector<DTO::DTOSdMotion>& MotionList();
    void CreateCharacterList(Callback callback);

    // Whether a delayed start is still waiting.
    [[nodiscard]] bool IsStartPending() const { return _startTimer.IsWaiting(); }

    static constexpr auto REFS = Engine::Refs(
        &TutorialManager::_raycastMask, &TutorialManager::_grayMask, &TutorialManager::_baseChara,
        Engine::RunTime(&TutorialManager::_charaGroup), &TutorialManager::_messageCtrl,
        &TutorialManager::_focusCtrl, &TutorialManager::_activeCtrl, &TutorialManager::_canvasGroup,
        &TutorialManager::_gamecycleMain, &TutorialManager::_gamecycle1, &TutorialManager::_gamecycle2,
        &TutorialManager::_gamecycle3, &TutorialManager::_rehearsalMain);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateCharacter(int position, Callback callback);
    void StartSequence();
    void StopStartTimer();
    void RaiseStatusChanged();
    void DestroyAll(std::vector<Engine::ObjectRef<Engine::GameObject>>& list);

    Zelvin::Game::ActionController _startTimer;
    // A listener told of a talk's end may start the next talk while the old tree is still in
    // its tick: the old tree lives until the tick returns.
    bool _ticking = false;
    std::vector<std::unique_ptr<BTAction>> _retired;
    std::map<int, Callback> _statusChanged;
    int _nextListener = 0;
};

}  // namespace Components::Tutorial
