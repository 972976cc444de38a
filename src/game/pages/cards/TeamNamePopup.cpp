/*
 * Keeps a cleaned copy of the typed team name and enables OK only while that copy is not empty.
 */
#include "pages/cards/TeamNamePopup.h"

#include "Text/Strings.h"
#include "Text/Utf8.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"

namespace Page::CardTop {

std::string TeamNamePopup::CleanName(const std::string& text) {
    // Trimming comes first, then line breaks go, then the cut: " ab\ncdefghij " becomes
    // "abcdefghij" and ends as "abcdefgh".
    std::string name = Engine::Strings::Replace(Engine::Strings::Trim(text), "\n", "");
    return std::string(Engine::Utf8::TruncateUtf16(name, MAX_NAME_UNITS));
}

void TeamNamePopup::Initialize(const std::string& currentUserName, ButtonBase* okButton) {
    // Stored before the text is set, because OnValueChanged needs the button to set its first
    // state.
    _okButton = okButton;
    if (auto* input = _userNameInput.Get()) {
        input->onValueChanged.AddListener(
            [self = Engine::ObjectRef<TeamNamePopup>(this)](const std::string& text) {
                if (auto* popup = self.Get()) popup->OnValueChanged(text);
            });
        // Setting the text runs the handler once: OK follows the current name.
        input->SetText(currentUserName);
    } else {
        OnValueChanged(currentUserName);
    }
}

void TeamNamePopup::OnValueChanged(const std::string& text) {
    _userName = CleanName(text);
    if (auto* ok = _okButton.Get()) ok->SetEnable(!_userName.empty());
}

}  // namespace Page::CardTop
