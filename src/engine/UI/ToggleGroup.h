#pragma once

#include <vector>

#include "Core/Object.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on (and, without allowSwitchOff, exactly one once any is).
class ToggleGroup : public Copyable<ToggleGroup, UIBehaviour> {
public:
    ToggleGroup() = default;
    // Settings only; toggles register with the copy when they are enabled.
    ToggleGroup(const ToggleGroup& other) : Copyable(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    [[nodiscard]] bool AnyTogglesOn() const;
    // The toggles that are on, in registration order.
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: the first toggle goes on when none is; only the first of several
    // "on" toggles stays on. Runs when the group is enabled and when it starts.
    void EnsureValidState();

protected:
    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Toggles() const;
    std::vector<ObjectRef<Toggle>> _toggles;
};

}  // namespace Engine
