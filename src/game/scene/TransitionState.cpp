/*
 * Runs one screen transition as a state machine that the main-thread hub drives through Step. A
 * Start passes through RequestWait, FadeOut, CreateNewSceneWait, CreateNewScene, Idle, FadeInWait,
 * FadeIn and Finish. The wait states poll on each update, while FadeOut, Idle and FadeIn do
 * nothing until a handler callback moves the machine on. The _isStop flag blocks both polling and
 * state changes, so Initialize has to clear it before a start method sets the first state.
 */
#include "scene/TransitionState.h"

#include "Core/GameObject.h"
#include "app/MainThreadDelegator.h"

namespace Zelvin::Game::Scene {

using Util::StateFunction;

Util::StateMachine<TransitionState::State>::Table TransitionState::BuildTable(TransitionState& self) {
    // The constructor calls this before the other members are built, so only the address is taken
    // here; the lambdas read members when they run.
    TransitionState* s = &self;
    Util::StateMachine<State>::Table table;
    table[State::Idle] = StateFunction();
    table[State::RequestWait] = StateFunction(
        [s] {
            if (s->AnyStopperHolds()) return;
            // The state changes before PlayOut is called: if the animation finishes within the
            // call, its change to CreateNewSceneWait comes last and is not overwritten by FadeOut.
            s->SetState(State::FadeOut);
            if (s->_isStop) return;
            auto self = std::weak_ptr<TransitionState*>(s->_self);
            s->_handler->PlayOut([self] {
                if (auto live = self.lock()) (*live)->OnOutAnimationFinish();
            });
        },
        [s] { s->CollectStoppers<IChangeSceneRequestStopper>(); });
    table[State::FadeOut] = StateFunction();
    table[State::CreateNewSceneWait] = StateFunction(
        [s] {
            if (s->AnyStopperHolds()) return;
            s->SetState(State::CreateNewScene);
            if (s->_isStop) return;
            s->_handler->PreSceneOperate();
        },
        [s] { s->CollectStoppers<ICreateNewSceneStopper>(); });
    table[State::CreateNewScene] = StateFunction([s] {
        // Going to Idle first makes the scene work run once, since later updates find nothing to
        // do until OnFinishOperate selects FadeInWait.
        s->SetState(State::Idle);
        if (s->_isStop) return;
        auto self = std::weak_ptr<TransitionState*>(s->_self);
        s->_handler->ExecuteSceneOperate([self] {
            if (auto live = self.lock()) (*live)->OnFinishOperate();
        });
    });
    table[State::FadeInWait] = StateFunction(
        [s] {
            if (!s->_handler->IsSceneInitializeFinish()) return;
            // A skipped animation still waits for the new scene to initialise, but goes to Finish
            // without asking the stoppers.
            if (s->_isSkipAnimation) {
                s->SetState(State::Finish);
                return;
            }
            if (s->AnyStopperHolds()) return;
            s->SetState(State::FadeIn);
            if (s->_isStop) return;
            auto self = std::weak_ptr<TransitionState*>(s->_self);
            s->_handler->PlayIn([self] {
                if (auto live = self.lock()) (*live)->OnInAnimationFinish();
            });
        },
        [s] { s->CollectStoppers<IInAnimationStopper>(); });
    table[State::FadeIn] = StateFunction();
    table[State::Finish] = StateFunction([s] {
        s->_handler->OnStateFinish();
        s->Abort();
    });
    return table;
}

TransitionState::TransitionState(ITransitionStateHandler* handler)
    : _state(BuildTable(*this), State::Idle),
      _handler(handler),
      _self(std::make_shared<TransitionState*>(this)) {}

TransitionState::~TransitionState() {
    // Exists is asked first, so that teardown does not reach for a hub that is already gone.
    if (!_mainThreadIdentifier.empty() && MainThreadDelegator::Exists())
        MainThreadDelegator::Instance()->RemoveUpdateEvent(_mainThreadIdentifier);
}

void TransitionState::Initialize(bool isStopperEnable) {
    // A machine frozen by Stop keeps its identifier and is not registered twice; after Abort the
    // identifier is empty and a new one is made.
    if (_mainThreadIdentifier.empty()) {
        auto* hub = MainThreadDelegator::Instance();
        _mainThreadIdentifier = hub->CreateGUID();
        auto self = std::weak_ptr<TransitionState*>(_self);
        hub->AddUpdateEvent(_mainThreadIdentifier, [self] {
            if (auto live = self.lock()) (*live)->Step();
        });
    }
    _isStopperEnable = isStopperEnable;
    _isStop = false;
    _isSkipAnimation = false;
}

void TransitionState::Start(bool isStopperEnable) {
    Initialize(isStopperEnable);
    SetState(State::RequestWait);
}

void TransitionState::StartOuting() {
    Initialize(true);
    SetState(State::CreateNewSceneWait);
}

void TransitionState::StartAnimationSkip() {
    Initialize(true);
    // Set after Initialize, which resets this flag to false.
    _isSkipAnimation = true;
    SetState(State::CreateNewSceneWait);
}

void TransitionState::Stop() {
    _isStop = true;
}

void TransitionState::Abort() {
    _isStop = true;
    if (!_mainThreadIdentifier.empty() && MainThreadDelegator::Exists())
        MainThreadDelegator::Instance()->RemoveUpdateEvent(_mainThreadIdentifier);
    _mainThreadIdentifier.clear();
}

void TransitionState::SetState(State state) {
    // Animation and loader callbacks that arrive after Stop or Abort end here without effect.
    if (_isStop) return;
    _state.ChangeState(state);
}

template <class Stopper>
void TransitionState::CollectStoppers() {
    // Cleared even when stoppers are disabled: the empty list then lets each wait state pass at
    // once.
    _stopper.clear();
    if (!_isStopperEnable) return;
    for (Stopper* stopper : Engine::FindObjectsOfType<Stopper>())
        _stopper.emplace_back(static_cast<ITransitionStopper*>(stopper));
}

bool TransitionState::AnyStopperHolds() const {
    for (const auto& stopper : _stopper) {
        // An entry whose object is gone is passed over, so it cannot hold the transition forever.
        if (ITransitionStopper* live = stopper.Get(); live && live->isStopEnable()) return true;
    }
    return false;
}

void TransitionState::Step() {
    if (_isStop) return;
    _state.Update();
}

void TransitionState::OnOutAnimationFinish() {
    SetState(State::CreateNewSceneWait);
}
void TransitionState::OnFinishOperate() {
    SetState(State::FadeInWait);
}
void TransitionState::OnInAnimationFinish() {
    SetState(State::Finish);
}

}  // namespace Zelvin::Game::Scene
