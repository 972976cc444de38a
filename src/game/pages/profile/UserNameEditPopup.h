#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;
namespace Components {
class InputFieldBase;
}

namespace Page::Profile {

// The user name edit body: the name other players see, trimmed, without line feeds, at most 8
// characters (UTF-16 units) sent.
class UserNameEditPopup : public Engine::Copyable<UserNameEditPopup, Engine::Behaviour> {
public:
    static constexpr std::size_t LIMIT = 8;

    Engine::ObjectRef<Components::InputFieldBase> _userNameInput;
    std::string _userName;
    Engine::ObjectRef<ButtonBase> _okButton;

    void Initialize(const std::string& currentUserName, ButtonBase* okButton);
    void OnValueChanged(const std::string& value);

    static constexpr auto REFS =
        Engine::Refs(&UserNameEditPopup::_userNameInput, Engine::RunTime(&UserNameEditPopup::_okButton));
};

// Leading and trailing white space removed; with `dropLineFeeds`, every line feed as well.
[[nodiscard]] std::string TrimName(const std::string& text, bool dropLineFeeds);
// The first `units` UTF-16 units of `text`, never cutting a character.
[[nodiscard]] std::string Cut(const std::string& text, std::size_t units);

}  // namespace Page::Profile
