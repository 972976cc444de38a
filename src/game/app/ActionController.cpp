#include "app/ActionController.h"

#include "Time/Time.h"
#include "app/MainThreadDelegator.h"

namespace Zelvin::Game {
namespace {

// Marks the wait over however the routine ends: fired, stopped, or dropped with the hub.
struct EndGuard {
    bool* waiting;
    ~EndGuard() { *waiting = false; }
};

}  // namespace

ActionController::ActionController(Action action, float waitTime) : _state(std::make_shared<State>()) {
    Engine::Coroutine handle =
        MainThreadDelegator::Instance()->StartRoutine(Delay(_state, std::move(action), waitTime));
    // Kept even when the routine already ended within the start: Stop then finds nothing to stop.
    _state->handle = handle;
    _state->hasHandle = true;
}

Engine::Routine ActionController::Delay(std::shared_ptr<State> state, Action action, float waitTime) {
    EndGuard guard{&state->waiting};
    if (waitTime <= 0.0f) {
        if (action) action();
        co_return;
    }
    float counter = 0.0f;
    while (counter < waitTime) {
        if (!state->isPause) counter += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    // Forgotten before the action runs, so the action may Stop or Dispose its own controller.
    state->hasHandle = false;
    state->handle = {};
    state->waiting = false;
    if (action) action();
}

void ActionController::Pause() {
    if (_state) _state->isPause = true;
}

void ActionController::Restart() {
    if (_state) _state->isPause = false;
}

void ActionController::Stop() {
    if (!_state) return;
    if (_state->hasHandle && MainThreadDelegator::Exists()) {
        MainThreadDelegator::Instance()->StopRoutine(_state->handle);
    }
    _state->hasHandle = false;
    _state->handle = {};
    _state->waiting = false;
}

void ActionController::Dispose() {
    if (_state && _state->hasHandle) Stop();
}

bool ActionController::IsWaiting() const {
    return _state && _state->waiting;
}

}  // namespace Zelvin::Game
