/*
 * Holds the input handling of the three profile edit popups. Initialize stores the confirm button,
 * listens to the fields and then puts in the current text. Changes lead to OnValueChanged, which
 * trims the input and enables the button only if text is left. The two name popups keep the cut
 * result in members for the request, while the introduction is read from its field by Value().
 */
#include "Text/Utf8.h"
#include "pages/profile/HeroineNameEditPopup.h"
#include "pages/profile/SelfIntroductionEditPopup.h"
#include "pages/profile/UserNameEditPopup.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"

namespace Page::Profile {

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The full-width space counts as white space too.
constexpr std::string_view IDEOGRAPHIC_SPACE = "\xE3\x80\x80";

// Takes at most one blank off either end per pass and repeats until a pass finds none, so mixed
// ASCII and full-width spaces go too. Comparing bytes is fine in UTF-8: an ASCII blank can't occur
// inside a longer character.
std::string Trim(std::string text) {
    bool changed = true;
    while (changed && !text.empty()) {
        changed = false;
        if (Blank(text.front())) {
            text.erase(0, 1);
            changed = true;
        } else if (text.rfind(IDEOGRAPHIC_SPACE, 0) == 0) {
            text.erase(0, IDEOGRAPHIC_SPACE.size());
            changed = true;
        }
        // The front step may have removed the last character, and back() needs a text that isn't
        // empty.
        if (text.empty()) break;
        if (Blank(text.back())) {
            text.pop_back();
            changed = true;
        } else if (text.size() >= IDEOGRAPHIC_SPACE.size() &&
                   text.compare(text.size() - IDEOGRAPHIC_SPACE.size(), IDEOGRAPHIC_SPACE.size(),
                                IDEOGRAPHIC_SPACE) == 0) {
            text.erase(text.size() - IDEOGRAPHIC_SPACE.size());
            changed = true;
        }
    }
    return text;
}

// The listener holds an object reference, so a change after the body is gone does nothing.
template <class Body>
void Listen(Components::InputFieldBase* field, Body& body) {
    if (!field) return;
    field->onValueChanged.AddListener([self = Engine::ObjectRef<Body>(&body)](const std::string& value) {
        if (auto* live = self.Get()) live->OnValueChanged(value);
    });
}

void Enable(const Engine::ObjectRef<ButtonBase>& button, bool enabled) {
    if (auto* ok = button.Get()) ok->SetEnable(enabled);
}

}  // namespace

// Dropping line feeds also joins lines inside the text: "A\nB" becomes "AB". Without it they are
// removed at the ends only.
std::string TrimName(const std::string& text, bool dropLineFeeds) {
    std::string kept;
    for (char c : text)
        if (!dropLineFeeds || (c != '\n' && c != '\r')) kept.push_back(c);
    return Trim(kept);
}

// The limit counts UTF-16 units, so a character outside the basic plane, such as many emoji, uses
// two.
std::string Cut(const std::string& text, std::size_t units) {
    return std::string(Engine::Utf8::TruncateUtf16(text, units));
}

void UserNameEditPopup::Initialize(const std::string& currentUserName, ButtonBase* okButton) {
    _okButton = okButton;
    // Listening starts before the text is set, so a change raised by SetText already reaches
    // OnValueChanged with the button in place.
    Listen(_userNameInput.Get(), *this);
    if (auto* field = _userNameInput.Get()) field->SetText(currentUserName);
}

void UserNameEditPopup::OnValueChanged(const std::string& value) {
    (void)value;
    // Reads the field rather than the passed value; a missing field counts as empty and disables
    // the button.
    const std::string name = TrimName(_userNameInput ? _userNameInput->GetText() : std::string(), true);
    Enable(_okButton, !name.empty());
    _userName = Cut(name, LIMIT);
}

void HeroineNameEditPopup::Initialize(const std::string& currentLastName, const std::string& currentFirstName,
                                      ButtonBase* okButton) {
    _okButton = okButton;
    Listen(_lastNameInput.Get(), *this);
    Listen(_firstNameInput.Get(), *this);
    if (auto* field = _lastNameInput.Get()) field->SetText(currentLastName);
    if (auto* field = _firstNameInput.Get()) field->SetText(currentFirstName);
}

// Both fields share this handler and the value doesn't say which one changed, so both are read
// again.
void HeroineNameEditPopup::OnValueChanged(const std::string& value) {
    (void)value;
    const std::string last = TrimName(_lastNameInput ? _lastNameInput->GetText() : std::string(), true);
    const std::string first = TrimName(_firstNameInput ? _firstNameInput->GetText() : std::string(), true);
    Enable(_okButton, !last.empty() && !first.empty());
    // The field keeps what was typed: " ABCDEFG " is trimmed to "ABCDEFG" and stored as "ABCDE".
    _lastName = Cut(last, LIMIT);
    _firstName = Cut(first, LIMIT);
}

void SelfIntroductionEditPopup::Initialize(const std::string& currentSelfIntroduction, ButtonBase* okButton) {
    _okButton = okButton;
    Listen(_selfIntroductionInput.Get(), *this);
    if (auto* field = _selfIntroductionInput.Get()) field->SetText(currentSelfIntroduction);
}

void SelfIntroductionEditPopup::OnValueChanged(const std::string& value) {
    auto* field = _selfIntroductionInput.Get();
    // Line feeds inside the introduction are kept, as it may span several lines.
    const std::string trimmed = TrimName(value, false);
    // Writing the trimmed text back raises one more change, which then finds nothing to trim.
    if (field && trimmed != field->GetText()) field->SetTextWithoutNotify(trimmed);
    Enable(_okButton, !trimmed.empty());
}

// Gives the field's text at the time of the call, or an empty text without a field.
std::string SelfIntroductionEditPopup::Value() const {
    return _selfIntroductionInput ? _selfIntroductionInput->GetText() : std::string();
}

}  // namespace Page::Profile
