/*
 * Holds the on/off state and keeps it in step with the group and the check graphic. Clicks and
 * setters go through Set, which stores the value, lets the group turn the others off, then updates
 * the graphic and fires the callback.
 */
#include "UI/Toggle.h"

#include "UI/Graphic.h"
#include "UI/PointerEventData.h"
#include "UI/ToggleGroup.h"

namespace Engine {

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    JoinGroup(group, true);
    PlayEffect();
}

void Toggle::JoinGroup(ToggleGroup* newGroup, bool setMember) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    // Kept even while this toggle is inactive; OnEnable registers it with the group later.
    if (setMember) _group = ObjectRef<ToggleGroup>(newGroup);
    if (newGroup && IsActive()) newGroup->RegisterToggle(this);
    if (newGroup && _isOn && IsActive()) newGroup->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (_isOn == value) return;
    _isOn = value;
    ToggleGroup* g = _group.Get();
    if (g && g->IsActive() && IsActive()) {
        // _isOn already holds the new value: going off, this toggle no longer counts in
        // AnyTogglesOn; going on, it does, which lets NotifyToggleOn turn the others off without
        // their switching back on.
        if (_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            _isOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect();
    if (sendCallback) onValueChanged.Invoke(_isOn);
}

void Toggle::PlayEffect() {
    Graphic* g = graphic.Get();
    if (!g) return;
    g->SetRendererAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(_group.Get(), false);
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

}  // namespace Engine
