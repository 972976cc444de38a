/*
 * Edits a line or block of text from keyboard input and shows it through a label and a
 * placeholder. While the field is focused, Update turns the frame's characters and keys into
 * Append and Backspace calls, then sends one change event and ends the edit if asked to. Set and
 * Append filter text character by character through the same validation and length limit.
 * ActivateInputField keeps the text as it was, and DeactivateInputField restores it after a
 * cancel. Listeners may destroy the field, so code that goes on after an event checks a reference
 * to itself first.
 */
#include "UI/InputField.h"

#include "Core/GameObject.h"
#include "Input/Input.h"
#include "Text/Utf8.h"
#include "UI/EventSystem.h"
#include "UI/Graphic.h"
#include "UI/PointerEventData.h"
#include "UI/Text.h"

namespace Engine {
namespace {

bool IsAsciiLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Letters of any script count as letters for names.
bool IsLetter(char32_t c) {
    // Every code point from 0xC0 up passes, with no table of scripts behind it.
    return IsAsciiLetter(c) || c >= 0xC0;
}

// Length in UTF-16 units, the measure of the character limit: U+1F600 counts as 2.
std::size_t Units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

}  // namespace

// Copies settings and text but not the state of a running edit (_focused, _wasCanceled,
// _originalText). Members are listed by hand, so a new setting has to be added here to survive a
// copy.
InputField::InputField(const InputField& other)
    : Copyable(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      onValidateInput(other.onValidateInput),
      asteriskChar(other.asteriskChar),
      readOnly(other.readOnly),
      shouldActivateOnSelect(other.shouldActivateOnSelect),
      _text(other._text),
      _characterLimit(other._characterLimit),
      _contentType(other._contentType),
      _lineType(other._lineType),
      _inputType(other._inputType),
      _characterValidation(other._characterValidation) {}

// Returns the character to insert, perhaps changed, or 0 to refuse it. The position counts code
// points, not bytes, and is clamped to the text.
char32_t InputField::Validate(CharacterValidation validation, const std::string& text, int pos, char32_t ch) {
    std::u32string s = Utf8::Decode(text);
    std::size_t p = static_cast<std::size_t>(pos < 0 ? 0 : pos);
    if (p > s.size()) p = s.size();
    char32_t before = p > 0 ? s[p - 1] : U'\0';
    switch (validation) {
        case CharacterValidation::None:
            return ch;
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            bool dashFirst = !s.empty() && s[0] == U'-';
            // Nothing may go in front of a leading minus: a 3 typed at the start of "-5" is
            // refused.
            if (p == 0 && dashFirst) return 0;
            if (IsDigit(ch)) return ch;
            if (ch == U'-' && p == 0) return ch;
            // Only one decimal point is let in, so a second one after "1.5" is refused.
            if (ch == U'.' && validation == CharacterValidation::Decimal &&
                s.find(U'.') == std::u32string::npos)
                return ch;
            return 0;
        }
        case CharacterValidation::Alphanumeric:
            return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
        case CharacterValidation::Name: {
            if (IsLetter(ch)) {
                // Capitalises each word as it is typed: "john SMITH" becomes "John Smith". Letters
                // outside ASCII keep their case.
                bool wordStart = p == 0 || before == U' ';
                if (wordStart && ch >= U'a' && ch <= U'z') return ch - U'a' + U'A';
                if (!wordStart && ch >= U'A' && ch <= U'Z') return ch - U'A' + U'a';
                return ch;
            }
            if (ch == U'\'') {
                // At most one apostrophe, and not at the start of a word.
                return s.find(U'\'') == std::u32string::npos && p > 0 && before != U' ' ? ch : 0;
            }
            // Refuses a leading space, a double space and a space right after an apostrophe.
            if (ch == U' ') return p > 0 && before != U' ' && before != U'\'' ? ch : 0;
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
            if (ch == U'@') return s.find(U'@') == std::u32string::npos ? ch : 0;
            if (std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(ch) != std::u32string_view::npos) return ch;
            if (ch == U'.') {
                // The character now at the insert position would follow the new one, so both
                // neighbours are checked to keep two dots from meeting.
                char32_t after = p < s.size() ? s[p] : U'\0';
                return before != U'.' && after != U'.' ? ch : 0;
            }
            return 0;
        }
    }
    return 0;
}

// A password shows one mask character per code point, so a letter of several bytes still gives a
// single mark.
std::string InputField::DisplayText() const {
    if (_inputType != InputType::Password) return _text;
    std::string out;
    for (std::size_t n = Utf8::CodePointCount(_text); n > 0; --n)
        Utf8::Append(out, asteriskChar);
    return out;
}

// Rebuilds the text as if it were typed one character at a time, so each character is checked
// against those already accepted: "1a2" becomes "12" under Integer validation. If the result
// equals the current text, the label is refreshed but no event is sent.
void InputField::Set(std::string text, bool sendCallback) {
    std::u32string input = Utf8::Decode(text);
    std::u32string result;
    std::size_t units = 0;
    std::string current;
    for (char32_t c : input) {
        if (c == U'\0') continue;
        if (!MultiLine() && (c == U'\n' || c == U'\t')) continue;
        // A custom validator replaces the built-in rules entirely; the two are not combined.
        if (onValidateInput || _characterValidation != CharacterValidation::None) {
            current = Utf8::Encode(result);
            int pos = static_cast<int>(result.size());
            c = onValidateInput ? onValidateInput(current, pos, c)
                                : Validate(_characterValidation, current, pos, c);
            if (c == U'\0') continue;
        }
        // Stops at the first character that does not fit instead of trying later ones. With a
        // limit of 3, "ab", U+1F600 and "c" leave "ab", and no surrogate pair is split.
        if (_characterLimit > 0 && units + Units(c) > static_cast<std::size_t>(_characterLimit)) break;
        units += Units(c);
        result.push_back(c);
    }
    std::string encoded = Utf8::Encode(result);
    if (encoded == _text) {
        UpdateLabel();
        return;
    }
    _text = std::move(encoded);
    UpdateLabel();
    // Comes last, when text and label already agree, and nothing touches the field afterwards.
    if (sendCallback) SendOnValueChanged();
}

// Adds to the end under the same rules as Set and tells whether anything was accepted. It sends no
// event itself; Update does that once for the whole frame.
bool InputField::Append(std::u32string_view characters) {
    if (readOnly) return false;
    std::u32string s = Utf8::Decode(_text);
    std::size_t units = Utf8::Utf16Length(_text);
    bool changed = false;
    for (char32_t c : characters) {
        if (c == U'\0') continue;
        if (!MultiLine() && (c == U'\n' || c == U'\t')) continue;
        if (onValidateInput || _characterValidation != CharacterValidation::None) {
            std::string current = Utf8::Encode(s);
            int pos = static_cast<int>(s.size());
            c = onValidateInput ? onValidateInput(current, pos, c)
                                : Validate(_characterValidation, current, pos, c);
            if (c == U'\0') continue;
        }
        if (_characterLimit > 0 && units + Units(c) > static_cast<std::size_t>(_characterLimit)) break;
        units += Units(c);
        s.push_back(c);
        changed = true;
    }
    if (!changed) return false;
    _text = Utf8::Encode(s);
    UpdateLabel();
    return true;
}

void InputField::Backspace() {
    if (readOnly || _text.empty()) return;
    std::u32string s = Utf8::Decode(_text);
    // Works on decoded text, so a whole code point goes and the remaining UTF-8 stays valid.
    s.pop_back();
    _text = Utf8::Encode(s);
    UpdateLabel();
}

// Zero or less means no limit. Text that is too long for a new limit is cut at once.
void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    if (_characterLimit > 0 && Utf8::Utf16Length(_text) > static_cast<std::size_t>(_characterLimit)) {
        SetText(std::string(Utf8::TruncateUtf16(_text, static_cast<std::size_t>(_characterLimit))));
    }
}

// Applies a preset to the input type and validation, and to the line type where the preset needs a
// single line. Standard and Autocorrected leave the line type alone, and Custom changes none of
// the three. Text already present is not validated again, but the label is redrawn because masking
// may have changed.
void InputField::SetContentType(ContentType type) {
    _contentType = type;
    switch (type) {
        case ContentType::Standard:
            _inputType = InputType::Standard;
            _characterValidation = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            _inputType = InputType::AutoCorrect;
            _characterValidation = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _characterValidation = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _characterValidation = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _characterValidation = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _characterValidation = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Standard;
            _characterValidation = CharacterValidation::EmailAddress;
            break;
        case ContentType::Password:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Password;
            _characterValidation = CharacterValidation::None;
            break;
        case ContentType::Pin:
            _lineType = LineType::SingleLine;
            _inputType = InputType::Password;
            _characterValidation = CharacterValidation::Integer;
            break;
        case ContentType::Custom:
            break;
    }
    UpdateLabel();
}

void InputField::SetLineType(LineType type) {
    _lineType = type;
    // The other presets call for a single line, so choosing several lines gives up the content
    // type.
    if (_contentType != ContentType::Standard && _contentType != ContentType::Autocorrected &&
        type != LineType::SingleLine) {
        _contentType = ContentType::Standard;
    }
}

void InputField::SetInputType(InputType type) {
    _inputType = type;
    // A setting changed on its own no longer matches a preset, so the type becomes Custom.
    _contentType = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
    _characterValidation = validation;
    _contentType = ContentType::Custom;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) label->SetText(DisplayText());
    // Follows the real text, so the placeholder shows only while that is empty.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(_text.empty());
}

void InputField::SendOnValueChanged() {
    onValueChanged.Invoke(_text);
}

void InputField::SendOnEndEdit() {
    onEndEdit.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || _focused) return;
    // Set before the selection below, which can lead back here through OnSelect; the check above
    // then ends the second call.
    _focused = true;
    _wasCanceled = false;
    // Kept for a cancel, which puts this text back.
    _originalText = _text;
    EventSystem* es = EventSystem::Current();
    // Skipped while a selection is under way, as when OnSelect made this call, so selections do
    // not nest.
    if (es && !es->AlreadySelecting() && es->CurrentSelectedGameObject() != GetGameObject()) {
        es->SetSelectedGameObject(GetGameObject());
    }
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before any event goes out, so a listener that ends the edit again returns at the
    // check above.
    _focused = false;
    ObjectRef<InputField> self(this);
    if (_wasCanceled) {
        _wasCanceled = false;
        SetText(_originalText);
        // Restoring the text can run listeners that destroy this field.
        if (!self) return;
    }
    UpdateLabel();
    // Sent after a cancel too, then with the restored text.
    SendOnEndEdit();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // An inactive or already focused field is turned away inside the call.
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (shouldActivateOnSelect) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    ObjectRef<InputField> self(this);
    DeactivateInputField();
    // The end-edit listeners may have destroyed the field, so the base class is reached only if it
    // still exists.
    if (!self) return;
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit before the base class handles the disabling.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!_focused) return;
    ObjectRef<InputField> self(this);
    bool changed = false;
    bool finish = false;
    bool cancel = false;
    std::u32string pending;
    // Hands over the characters gathered so far, so that edits keep their order: "ab", backspace,
    // "c" ends as "ac". Append stands first in the expression because a true changed would
    // otherwise skip it.
    auto flush = [&] {
        if (!pending.empty()) changed = Append(pending) || changed;
        pending.clear();
    };
    for (char32_t c : Utf8::Decode(Input::InputString())) {
        if (c == U'\b') {
            flush();
            // Taken before the deletion, since the text may be empty afterwards.
            bool had = !_text.empty() && !readOnly;
            Backspace();
            changed = changed || had;
        } else if (c == U'\n' || c == U'\r') {
            // Only MultiLineNewline stores a line break, and a carriage return is stored as a
            // newline. In the other line types it ends the edit, and the rest of this frame's
            // characters are dropped.
            if (_lineType == LineType::MultiLineNewline) {
                pending.push_back(U'\n');
            } else {
                finish = true;
                break;
            }
        } else if (c >= 0x20 && c != 0x7F) {
            // Tabs and other control characters, delete included, do not reach the text.
            pending.push_back(c);
        }
    }
    flush();
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        bool had = !_text.empty() && !readOnly;
        Backspace();
        changed = changed || had;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (_lineType == LineType::MultiLineNewline) {
            changed = Append(U"\n") || changed;
        } else {
            finish = true;
        }
    }
    if (Input::GetKeyDown(KeyCode::Escape)) cancel = true;
    // One event covers all changes of the frame, and its listeners may destroy the field.
    if (changed) {
        SendOnValueChanged();
        if (!self) return;
    }
    // Cancel wins when both came in one frame. The flag has to be set before the call, which reads
    // it to decide whether to restore the old text.
    if (cancel) {
        _wasCanceled = true;
        DeactivateInputField();
    } else if (finish) {
        DeactivateInputField();
    }
}

}  // namespace Engine
