#pragma once

#include "Core/Object.h"
#include "UI/Event.h"
#include "UI/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off control; a click flips it. The check graphic is shown (renderer alpha 1) while on.
// In an enabled group, turning one toggle on turns the others off; turning off the only one that
// is on, when the group does not allow switching off, leaves it on and still reports
// onValueChanged(true).
class Toggle : public Copyable<Toggle, Selectable>, public IPointerClickHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    Toggle() = default;
    Toggle(const Toggle& other) = default;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    ObjectRef<Graphic> graphic;
    Event<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    // Fires onValueChanged when the value changes (see the group rule above).
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    [[nodiscard]] ToggleGroup* Group() const;
    // Joins `group` (null: leaves); an "on" toggle joining turns the group's others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void JoinGroup(ToggleGroup* newGroup, bool setMember);
    void PlayEffect();

    bool _isOn = false;
    ObjectRef<ToggleGroup> _group;

public:
    static constexpr auto REFS =
        Engine::Refs(Engine::Optional(&Toggle::graphic), Engine::Optional(&Toggle::_group));
};

}  // namespace Engine
