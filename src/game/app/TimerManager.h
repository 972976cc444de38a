#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Core/Routine.h"

// Delays and end-of-frame callbacks that AC::SetPause does not touch, run by one hidden
// component that survives scene loads.
class TimerManager : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    // The instance; the first call makes the object "TimerManager" that carries it.
    static TimerManager* GetTimer();
    // Runs `action` once `waitTime` scaled seconds have been counted; a wait of 0 or less runs it
    // within the call. The handle is for ClearTimeout.
    static Engine::Coroutine SetTimeout(Action action, float waitTime);
    // An empty handle does nothing.
    static void ClearTimeout(Engine::Coroutine handle);
    // Runs `callback` at the end of the current frame.
    static Engine::Coroutine WaitFrame(Action callback);

    // The same on this instance.
    Engine::Coroutine InstanceSetTimeout(Action action, float waitTime);
    void InstanceClearTimeout(Engine::Coroutine handle);
    Engine::Coroutine InstanceWaitFrame(Action callback);

    // While set, this instance's delays stop counting. Nothing in the game sets it.
    [[nodiscard]] bool IsPause() const { return _isPause; }
    void SetIsPause(bool isPause) { _isPause = isPause; }

    // Forgets the instance; for tests.
    static void Reset();

private:
    static Engine::Routine Delay(Engine::ObjectRef<TimerManager> self, Action action, float waitTime);
    static Engine::Routine EndOfFrame(Action callback);
    static Engine::ObjectRef<TimerManager>& Held();

    bool _isPause = false;
};
