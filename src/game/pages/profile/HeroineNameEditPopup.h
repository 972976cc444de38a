#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;
namespace Components {
class InputFieldBase;
}

namespace Page::Profile {

// The heroine name edit body: family and given name, each trimmed and at most 5 characters sent.
class HeroineNameEditPopup : public Engine::Copyable<HeroineNameEditPopup, Engine::Behaviour> {
public:
    static constexpr std::size_t LIMIT = 5;

    Engine::ObjectRef<Components::InputFieldBase> _lastNameInput, _firstNameInput;
    std::string _lastName, _firstName;
    Engine::ObjectRef<ButtonBase> _okButton;

    void Initialize(const std::string& currentLastName, const std::string& currentFirstName,
                    ButtonBase* okButton);
    void OnValueChanged(const std::string& value);

    static constexpr auto REFS =
        Engine::Refs(&HeroineNameEditPopup::_lastNameInput, &HeroineNameEditPopup::_firstNameInput,
                     Engine::RunTime(&HeroineNameEditPopup::_okButton));
};

}  // namespace Page::Profile
