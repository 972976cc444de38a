/*
 * Declares the script of the body in which the player edits the introduction: Initialize takes the
 * current text and the OK button, and Value gives the text back.
 */
#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;
namespace Components {
class InputFieldBase;
}

namespace Page::Profile {

// The self-introduction edit body: trimmed at both ends, line breaks inside kept.
class SelfIntroductionEditPopup : public Engine::Copyable<SelfIntroductionEditPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Components::InputFieldBase> _selfIntroductionInput;
    // Not set by the template builder, hence the RunTime entry in REFS.
    Engine::ObjectRef<ButtonBase> _okButton;

    void Initialize(const std::string& currentSelfIntroduction, ButtonBase* okButton);
    void OnValueChanged(const std::string& value);
    [[nodiscard]] std::string Value() const;

    static constexpr auto REFS = Engine::Refs(&SelfIntroductionEditPopup::_selfIntroductionInput,
                                              Engine::RunTime(&SelfIntroductionEditPopup::_okButton));
};

}  // namespace Page::Profile
