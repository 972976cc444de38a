/*
 * Drives an InputField both from code and through simulated taps and keys, and checks the text it
 * keeps, the text it shows and the events it raises. MakeField builds the field with its label and
 * placeholder and hooks listeners that log into changes and endEdits. Simulated input is queued
 * first and reaches the field when the simulator runs, so assertions come after Run. Typing also
 * needs the field to be active, by a tap or by ActivateInputField.
 */
#include <gtest/gtest.h>

#include "UI/InputField.h"
#include "UI/Text.h"
#include "UITest.h"

using namespace Engine;
using Strings = std::vector<std::string>;

namespace {

class InputFields : public UITest::Fixture {
protected:
    InputField* MakeField() {
        MakeEventSystem();
        auto* canvas = MakeCanvas("c");
        auto* go = MakeRect(canvas->GetTransform(), "field", FIELD, {300, 60});
        go->AddComponent<Image>();
        auto* field = go->AddComponent<InputField>();
        auto* label = MakeRect(go->GetTransform(), "label", FIELD, {280, 50});
        field->textComponent = label->AddComponent<Text>();
        auto* hint = MakeRect(go->GetTransform(), "placeholder", FIELD, {280, 50});
        field->placeholder = hint->AddComponent<Text>();
        // The label and the placeholder lie over the field's own Image, so they are kept out of
        // raycasts and a press at FIELD lands on the field itself.
        field->textComponent->raycastTarget = false;
        field->placeholder->raycastTarget = false;
        field->onValueChanged.AddListener([this](std::string v) { changes.push_back(std::move(v)); });
        field->onEndEdit.AddListener([this](std::string v) { endEdits.push_back(std::move(v)); });
        return field;
    }

    static constexpr Vector2 FIELD{400.0f, 300.0f};
    // Both logs belong to the fixture rather than to the scene, so a test that loops over cases
    // has to clear them itself after Restart.
    Strings changes;
    Strings endEdits;
};

}  // namespace

TEST_F(InputFields, SetAndTypedTextPassTheSameFilter) {
    using CT = InputField::ContentType;
    struct Case {
        const char* name;
        CT type;
        int limit;
        InputField::LineType lines;
        const char* input;
        const char* expected;
        bool setOnly = false;  // a typed line feed ends a single-line edit instead
    };
    // In the limit cases each kana is one UTF-16 unit and the emoji is two. With a limit of 3 the
    // emoji would bring the count to 4, so the text ends before it, and the final kana is not
    // taken either although one unit is free. With a limit of 4 the emoji just fits.
    const Case cases[] = {
        {"standard keeps everything", CT::Standard, 0, InputField::LineType::MultiLineNewline, "a b\nc",
         "a b\nc"},
        {"single line drops tabs", CT::Standard, 0, InputField::LineType::SingleLine, "a\tb\tc", "abc"},
        {"single line drops line feeds that are set", CT::Standard, 0, InputField::LineType::SingleLine,
         "a\nb", "ab", true},
        {"limit counts UTF-16 units", CT::Standard, 3, InputField::LineType::SingleLine, "あい😀う", "あい"},
        {"limit keeps what fits", CT::Standard, 4, InputField::LineType::SingleLine, "あい😀う", "あい😀"},
        {"integer: digits and a leading minus", CT::IntegerNumber, 0, InputField::LineType::SingleLine,
         "-1a2-3.4", "-1234"},
        {"decimal: one point", CT::DecimalNumber, 0, InputField::LineType::SingleLine, "1.2.3", "1.23"},
        {"alphanumeric: ASCII letters and digits", CT::Alphanumeric, 0, InputField::LineType::SingleLine,
         "ab_1 Zあ", "ab1Z"},
        {"name: capitalised words", CT::Name, 0, InputField::LineType::SingleLine, "john  SMITH",
         "John Smith"},
        {"email: one at sign", CT::EmailAddress, 0, InputField::LineType::SingleLine, "a@b@c..d", "a@bc.d"},
        {"limit applies after filtering", CT::IntegerNumber, 3, InputField::LineType::SingleLine, "1x2y3z4",
         "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool typed : {false, true}) {
            // Set text goes through the filter in one call, whereas typed text arrives as input,
            // where a line feed has its own meaning.
            if (typed && c.setOnly) continue;
            SCOPED_TRACE(typed ? "typed" : "set");
            Restart();
            InputField* field = MakeField();
            field->SetContentType(c.type);
            // The other content types keep the line type that SetContentType leaves them with.
            if (c.type == CT::Standard) field->SetLineType(c.lines);
            field->SetCharacterLimit(c.limit);
            if (typed) {
                field->ActivateInputField();
                InputSimulator sim;
                sim.TypeText(c.input);
                sim.Run();
            } else {
                field->SetText(c.input);
            }
            EXPECT_EQ(field->GetText(), c.expected);
        }
    }
}

TEST_F(InputFields, ProgrammaticSetReportsEachChangeOnce) {
    InputField* field = MakeField();
    field->SetText("abc");
    field->SetText("abc");
    field->SetTextWithoutNotify("xyz");
    // One entry for three calls: the second SetText brings no new value, and SetTextWithoutNotify
    // changes the label but skips the listeners.
    EXPECT_EQ(changes, (Strings{"abc"}));
    EXPECT_EQ(field->textComponent->GetText(), "xyz");
    EXPECT_FALSE(field->placeholder->Enabled());
    field->SetText("");
    EXPECT_TRUE(field->placeholder->Enabled());

    // A listener that trims the text re-enters once and settles.
    changes.clear();
    // MakeField's logging listener was added earlier, so it records a value before this one
    // replaces it. The nested SetText("hi") trims to itself, which is no change, and so the
    // recursion ends. Blank text is handled apart because substr throws when it is given npos as
    // its start.
    field->onValueChanged.AddListener([field](std::string v) {
        auto first = v.find_first_not_of(' ');
        auto last = v.find_last_not_of(' ');
        field->SetText(first == std::string::npos ? "" : v.substr(first, last - first + 1));
    });
    field->SetText("  hi  ");
    EXPECT_EQ(field->GetText(), "hi");
    EXPECT_EQ(changes, (Strings{"  hi  ", "hi"}));
    EXPECT_TRUE(endEdits.empty());
}

TEST_F(InputFields, EditingEndsOnReturnDeselectionOrCancel) {
    struct Case {
        const char* name;
        std::function<void(InputSimulator&)> finish;
        const char* text;
        Strings changes;
    };
    // A cancelled edit reports two changes, the typed text and then the return to "old", and its
    // end-edit event carries the restored text.
    const Case cases[] = {
        {"return", [](InputSimulator& s) { s.KeyPress(KeyCode::Return); }, "old+new", {"old+new"}},
        {"return typed as text", [](InputSimulator& s) { s.TypeText("\n"); }, "old+new", {"old+new"}},
        {"press elsewhere",
         [](InputSimulator& s) {
             // Well away from the 300 by 60 field at FIELD, so the press takes the focus from it.
             s.Tap({1000, 600});
         },
         "old+new",
         {"old+new"}},
        {"back key cancels",
         [](InputSimulator& s) { s.KeyPress(KeyCode::Escape); },
         "old",
         {"old+new", "old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        changes.clear();
        endEdits.clear();
        InputField* field = MakeField();
        // Set without notification so that changes holds nothing but what the edit itself causes.
        field->SetTextWithoutNotify("old");
        InputSimulator sim;
        sim.Tap(FIELD);
        sim.Run();
        // Typing goes to the focused field, so without focus the rest of the case would mean
        // nothing.
        ASSERT_TRUE(field->IsFocused());
        sim.TypeText("+new");
        c.finish(sim);
        sim.Run();
        Step();
        EXPECT_FALSE(field->IsFocused());
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(endEdits, Strings{c.text});
    }
}

TEST_F(InputFields, BackspaceAndPasswordDisplay) {
    InputField* field = MakeField();
    field->SetContentType(InputField::ContentType::Password);
    field->SetText("pässword");
    // The mask has one star for each character, not for each byte: "pässword" is 8 characters but
    // 9 bytes in UTF-8.
    EXPECT_EQ(field->textComponent->GetText(), "********");
    field->ActivateInputField();
    InputSimulator sim;
    sim.KeyPress(KeyCode::Backspace);
    sim.TypeText("\b\b!");
    sim.Run();
    // The key press and the two typed backspaces remove three characters, "ord", before "!" is
    // appended.
    EXPECT_EQ(field->GetText(), "pässw!");
    EXPECT_EQ(field->DisplayText(), "******");
    field->readOnly = true;
    sim.TypeText("x\b");
    sim.Run();
    // A read-only field ignores the typed backspace as well as the letter.
    EXPECT_EQ(field->GetText(), "pässw!");
}

TEST_F(InputFields, CustomValidatorDecidesEachCharacter) {
    InputField* field = MakeField();
    // Returning 0 drops the character and any other value is inserted in its place. For "abc", 'a'
    // at index 0 becomes 'A', 'b' at 1 passes, and 'c' would land at index 2 and is dropped.
    field->onValidateInput = [](const std::string&, int index, char32_t c) -> char32_t {
        if (index >= 2) return 0;
        return c == U'a' ? U'A' : c;
    };
    field->SetText("abc");
    EXPECT_EQ(field->GetText(), "Ab");
}
