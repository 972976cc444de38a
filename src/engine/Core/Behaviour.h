#pragma once

#include <memory>

#include "Core/Component.h"
#include "Core/Routine.h"

namespace Engine {

class RoutineHost;

// A component with an enabled flag and the lifecycle hooks. The order in which the engine calls
// them is documented once, in Core/Application.h.
class Behaviour : public Component {
public:
    Behaviour();
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Runs the routine now up to its first suspension; later steps come once per frame.
    // Deactivating or destroying this object stops it; disabling the behaviour does not.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Calls `method` after `delay` scaled seconds (a routine of this behaviour).
    void Invoke(std::function<void()> method, float delay);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

private:
    friend class World;
    friend class ObjectRegistry;
    RoutineHost& Host();

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable is owed
    std::int32_t _behaviourIndex = -1;
    std::unique_ptr<RoutineHost> _routines;
};

}  // namespace Engine
