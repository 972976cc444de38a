/*
 * Keeps the registered toggles and enforces the one-on rule by calling back into Toggle::Set. That
 * call asks AnyTogglesOn and may call NotifyToggleOn again, so the toggle to keep must be on
 * before the others are turned off. Set's early return on an unchanged value ends the recursion.
 */
#include "UI/ToggleGroup.h"

#include <algorithm>

#include "UI/Toggle.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    // A separate list, so loops over it are not upset when a callback registers or unregisters
    // toggles and changes _toggles.
    std::vector<Toggle*> out;
    for (auto& ref : _toggles) {
        if (Toggle* t = ref.Get()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (auto& ref : _toggles) {
        if (ref.Get() == toggle) return;
    }
    _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Empty references are removed here as well.
    std::erase_if(_toggles, [toggle](const ObjectRef<Toggle>& r) { return !r || r.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : Toggles()) {
        if (t == toggle) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    auto toggles = Toggles();
    return std::any_of(toggles.begin(), toggles.end(), [](Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles()) {
        if (t->IsOn()) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    struct Restore {
        bool& flag;
        bool old;
        ~Restore() { flag = old; }
    } restore{allowSwitchOff, allowSwitchOff};
    // Without this the last toggle to go off would find none on and set itself back on. Restore
    // puts the old value back on return, or when a callback throws.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::EnsureValidState() {
    auto toggles = Toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        NotifyToggleOn(toggles.front());
    }
    // Read again, since the step above may have turned one on.
    auto active = ActiveToggles();
    if (active.size() > 1) {
        Toggle* first = active.front();
        for (Toggle* t : active) {
            if (t != first) t->SetIsOn(false);
        }
    }
}

}  // namespace Engine
