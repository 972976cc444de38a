/*
 * Keeps a component's enabled flag and runs its coroutines. The routine host is built by the first
 * StartCoroutine that passes the checks, so stopping routines before then does nothing. Invoke
 * goes through StartCoroutine, so on an inactive object it logs an error and `method` never runs;
 * a disabled behaviour can still start routines.
 */
#include "Core/Behaviour.h"

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/ObjectRegistry.h"
#include "Core/World.h"

namespace Engine {

Behaviour::Behaviour() = default;

// Only the enabled flag is copied; the lifecycle flags, index and routines keep their defaults, so
// a copy starts its own lifecycle.
Behaviour::Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled) {}

Behaviour::~Behaviour() {
    ObjectRegistry::UnregisterBehaviour(*this);
    RoutineHost::Dispose(std::move(_routines));
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    World::BehaviourEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && GetGameObject() && GetGameObject()->ActiveInHierarchy() && !IsDestroyPending();
}

RoutineHost& Behaviour::Host() {
    if (!_routines) _routines = std::make_unique<RoutineHost>();
    return *_routines;
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy() || IsDestroyPending()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                        (GetGameObject() ? GetGameObject()->Name() : Name()) + "' is inactive!");
        return {};
    }
    return Host().Start(std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine coroutine) {
    if (_routines) _routines->Stop(coroutine);
}

void Behaviour::StopAllCoroutines() {
    if (_routines) _routines->StopAll();
}

namespace {
// Taken by value, `method` lives in the coroutine frame through the wait.
Routine InvokeAfter(std::function<void()> method, float delay) {
    co_await WaitForSeconds{delay};
    method();
}
}  // namespace

void Behaviour::Invoke(std::function<void()> method, float delay) {
    (void)StartCoroutine(InvokeAfter(std::move(method), delay));
}

}  // namespace Engine
