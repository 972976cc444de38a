#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;

namespace Components {
class InputFieldBase;
}  // namespace Components

namespace Page::CardTop {

// The rename popup's body: one line of input, cleaned into the name that OK sends.
class TeamNamePopup : public Engine::Copyable<TeamNamePopup, Engine::Behaviour> {
public:
    // Names count UTF-16 units, as the server does.
    static constexpr std::size_t MAX_NAME_UNITS = 8;

    Engine::ObjectRef<Components::InputFieldBase> _userNameInput;
    std::string _userName;
    Engine::ObjectRef<ButtonBase> _okButton;

    void Initialize(const std::string& currentUserName, ButtonBase* okButton);
    void OnValueChanged(const std::string& text);
    [[nodiscard]] const std::string& inputUserName() const { return _userName; }
    // Blanks at either end and line breaks dropped, then cut to MAX_NAME_UNITS units without splitting
    // a character.
    [[nodiscard]] static std::string CleanName(const std::string& text);

    static constexpr auto REFS =
        Engine::Refs(&TeamNamePopup::_userNameInput, Engine::RunTime(&TeamNamePopup::_okButton));
};

}  // namespace Page::CardTop
