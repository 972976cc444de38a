#pragma once

#include <functional>
#include <string>

#include "Core/Object.h"
#include "UI/Event.h"
#include "UI/Selectable.h"

namespace Engine {

class Graphic;
class Text;

// A single- or multi-line text entry. Pressing selects it and a click focuses it (the on-screen
// keyboard opens); while focused it takes the frame's typed text (Input::inputString) and the
// keys Backspace, Return (ends a single line) and Escape (cancels: the text goes back to what it
// was when focus came). Focus ends on Return, cancel, deselection (a press elsewhere) or
// disabling, and then onEndEdit fires with the text.
// Every change of the stored text fires onValueChanged, whether typed or set by SetText.
// Text set or typed passes the same filter: NUL removed; tabs and line feeds removed on a single
// line; each character checked by onValidateInput, else by the content type's validation;
// characterLimit (UTF-16 units, 0 = none) stops the text at the last whole character that fits.
// Typing always appends at the end of the text.
class InputField : public Copyable<InputField, Selectable>, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5
    };
    // Returns the character to add (possibly changed), or 0 to refuse it.
    using OnValidateInput =
        std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    InputField() = default;
    // Settings and text; focus is not copied.
    InputField(const InputField& other);

    ObjectRef<Text> textComponent;
    // Shown while the text is empty.
    ObjectRef<Graphic> placeholder;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    OnValidateInput onValidateInput;
    char32_t asteriskChar = U'*';
    bool readOnly = false;
    // Focus on selection (a press); a click focuses in any case.
    bool shouldActivateOnSelect = true;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    // What the label shows: the text, or one asteriskChar per character for passwords.
    [[nodiscard]] std::string DisplayText() const;

    [[nodiscard]] int CharacterLimit() const { return _characterLimit; }
    // Cuts the current text to the new limit.
    void SetCharacterLimit(int limit);
    [[nodiscard]] ContentType GetContentType() const { return _contentType; }
    // Also sets the line type, input type and validation that go with it (all but Custom).
    void SetContentType(ContentType type);
    [[nodiscard]] LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type);
    [[nodiscard]] InputType GetInputType() const { return _inputType; }
    void SetInputType(InputType type);
    [[nodiscard]] CharacterValidation GetCharacterValidation() const { return _characterValidation; }
    void SetCharacterValidation(CharacterValidation validation);
    [[nodiscard]] bool MultiLine() const { return _lineType != LineType::SingleLine; }

    [[nodiscard]] bool IsFocused() const { return _focused; }
    // Focuses the field (and makes it the selected object).
    void ActivateInputField();
    // Ends editing: restores the text after a cancel, then fires onEndEdit.
    void DeactivateInputField();
    // Fires onEndEdit with the current text.
    void SendOnEndEdit();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // The built-in check of one character against the validation.
    [[nodiscard]] static char32_t Validate(CharacterValidation validation, const std::string& text, int pos,
                                           char32_t ch);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string text, bool sendCallback);
    // Appends what passes the filter; true when the text changed.
    bool Append(std::u32string_view characters);
    void Backspace();
    void UpdateLabel();
    void SendOnValueChanged();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    InputType _inputType = InputType::Standard;
    CharacterValidation _characterValidation = CharacterValidation::None;
    bool _focused = false;
    bool _wasCanceled = false;
    std::string _originalText;

public:
    static constexpr auto REFS = Engine::Refs(&InputField::textComponent, &InputField::placeholder);
};

}  // namespace Engine
