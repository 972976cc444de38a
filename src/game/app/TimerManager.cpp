#include "app/TimerManager.h"

#include "Core/GameObject.h"
#include "Time/Time.h"

Engine::ObjectRef<TimerManager>& TimerManager::Held() {
    static Engine::ObjectRef<TimerManager> timer;
    return timer;
}

TimerManager* TimerManager::GetTimer() {
    auto& timer = Held();
    if (TimerManager* live = timer.Get()) return live;
    auto* go = Engine::GameObject::Create("TimerManager");
    Engine::Object::DontDestroyOnLoad(go);
    TimerManager* created = go->AddComponent<TimerManager>();
    timer = created;
    return created;
}

void TimerManager::Reset() {
    Held().Reset();
}

Engine::Coroutine TimerManager::SetTimeout(Action action, float waitTime) {
    return GetTimer()->InstanceSetTimeout(std::move(action), waitTime);
}

void TimerManager::ClearTimeout(Engine::Coroutine handle) {
    GetTimer()->InstanceClearTimeout(handle);
}

Engine::Coroutine TimerManager::WaitFrame(Action callback) {
    return GetTimer()->InstanceWaitFrame(std::move(callback));
}

Engine::Coroutine TimerManager::InstanceSetTimeout(Action action, float waitTime) {
    return StartCoroutine(Delay(Engine::ObjectRef<TimerManager>(this), std::move(action), waitTime));
}

void TimerManager::InstanceClearTimeout(Engine::Coroutine handle) {
    if (handle) StopCoroutine(handle);
}

Engine::Coroutine TimerManager::InstanceWaitFrame(Action callback) {
    return StartCoroutine(EndOfFrame(std::move(callback)));
}

Engine::Routine TimerManager::Delay(Engine::ObjectRef<TimerManager> self, Action action, float waitTime) {
    float counter = 0.0f;
    while (counter < waitTime) {
        TimerManager* timer = self.Get();
        if (!timer) co_return;
        if (!timer->_isPause) counter += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    if (action) action();
}

Engine::Routine TimerManager::EndOfFrame(Action callback) {
    co_await Engine::WaitForEndOfFrame{};
    if (callback) callback();
}
