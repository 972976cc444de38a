#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "app/StateMachine.h"

namespace Zelvin::Game::Scene {

// A component holds a transition at one point while isStopEnable answers true.
class ITransitionStopper {
public:
    virtual ~ITransitionStopper() = default;
    [[nodiscard]] virtual bool isStopEnable() const = 0;
};
// Before the fade-out.
class IChangeSceneRequestStopper : public virtual ITransitionStopper {};
// Before the old screens are replaced.
class ICreateNewSceneStopper : public virtual ITransitionStopper {};
// Before the fade-in.
class IInAnimationStopper : public virtual ITransitionStopper {};

// The screen work of each step, done by the transition operator.
class ITransitionStateHandler {
public:
    virtual ~ITransitionStateHandler() = default;
    virtual void PlayOut(std::function<void()> onFinish) = 0;
    virtual void PlayIn(std::function<void()> onFinish) = 0;
    virtual void PreSceneOperate() = 0;
    virtual void ExecuteSceneOperate(std::function<void()> onFinish) = 0;
    virtual void OnStateFinish() = 0;
    [[nodiscard]] virtual bool IsSceneInitializeFinish() = 0;
};

// Sequences one transition on the update hub; every step is delegated to the handler.
class TransitionState {
public:
    enum class State {
        Idle = 0,
        RequestWait = 1,
        FadeOut = 2,
        CreateNewSceneWait = 3,
        CreateNewScene = 4,
        FadeInWait = 5,
        FadeIn = 6,
        Finish = 7,
    };

    explicit TransitionState(ITransitionStateHandler* handler);
    ~TransitionState();
    TransitionState(const TransitionState&) = delete;
    TransitionState& operator=(const TransitionState&) = delete;

    void Start(bool isStopperEnable);
    void StartOuting();
    void StartAnimationSkip();
    // Freezes the machine; it stays registered on the hub.
    void Stop();
    // Freezes it and leaves the hub.
    void Abort();
    void SetState(State state);

    [[nodiscard]] State Current() const { return _state.Current(); }
    [[nodiscard]] bool IsStopped() const { return _isStop; }
    [[nodiscard]] bool IsRegistered() const { return !_mainThreadIdentifier.empty(); }

private:
    void Initialize(bool isStopperEnable);
    template <class Stopper>
    void CollectStoppers();
    [[nodiscard]] bool AnyStopperHolds() const;
    void Step();
    void OnOutAnimationFinish();
    void OnFinishOperate();
    void OnInAnimationFinish();
    static Util::StateMachine<State>::Table BuildTable(TransitionState& self);

    Util::StateMachine<State> _state;
    std::vector<Engine::ObjectRef<ITransitionStopper>> _stopper;
    ITransitionStateHandler* _handler;
    std::string _mainThreadIdentifier;
    bool _isStop = false;
    bool _isSkipAnimation = false;
    bool _isStopperEnable = false;
    // Read by callbacks handed out to animations and loaders, which may outlive this machine.
    std::shared_ptr<TransitionState*> _self;
};

}  // namespace Zelvin::Game::Scene
