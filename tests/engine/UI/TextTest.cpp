/*
 * Checks rich text parsing, line breaking and the Text label that builds on both. The Texts
 * fixture replaces the font's measure with a fixed 10 units per character, so a width in a test is
 * simply ten times the number of characters that fit. The parser tests need neither fixture nor
 * measure, and compare lists of runs directly. The label tests change text, fields and size, then
 * read the lines and runs back to see that they follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/RectTransform.h"
#include "Text/Utf8.h"
#include "UI/RichText.h"
#include "UI/Text.h"
#include "UI/TextGenerator.h"
#include "UITest.h"

using namespace Engine;

namespace Engine {
// GoogleTest finds this by argument-dependent lookup, so it has to be in TextRun's own namespace.
// It makes a failed comparison of runs readable, and leaves out attributes that are not set.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\"";
    if (r.color)
        *os << " color(" << r.color->r << "," << r.color->g << "," << r.color->b << "," << r.color->a << ")";
    if (r.size) *os << " size " << *r.size;
    if (r.bold) *os << " b";
    if (r.italic) *os << " i";
    *os << "}";
}
}  // namespace Engine

namespace {

class Texts : public UITest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // The measure is static and one test below replaces it with 20, so it is set again before
        // each test. Size and style are ignored, which keeps bold text as wide as plain text.
        TextGenerator::SetMeasure([](char32_t, int, FontStyle) { return 10.0f; });
    }
};

// An empty colour or size means that no tag set one, which differs from a tag that names the
// default.
TextRun MakeRun(std::string text, std::optional<Color> color = {}, std::optional<int> size = {},
                bool bold = false, bool italic = false) {
    TextRun r(std::move(text));
    r.color = color;
    r.size = size;
    r.bold = bold;
    r.italic = italic;
    return r;
}

// The bytes of #F05C8D divided by 255, with full alpha because six digits give none.
constexpr Color PINK{0xF0 / 255.0f, 0x5C / 255.0f, 0x8D / 255.0f, 1.0f};

}  // namespace

TEST(RichText, ParsesTheTagsTheGameWritesAndKeepsTheRestAsText) {
    struct Case {
        const char* name;
        const char* input;
        std::vector<TextRun> runs;
    };
    // A tag takes effect when its name and value are known and its end tag is found within the
    // enclosing tag. Otherwise it stays as plain characters in the surrounding run, so "<b>x"
    // gives one run and not two. In "<b>a<i>b</b>c" the <i> has no end before </b>, so it remains
    // text inside the bold run.
    const Case cases[] = {
        {"plain", "abc", {MakeRun("abc")}},
        {"colour with six digits",
         "<color=#F05C8D>花子</color>さんに",
         {MakeRun("花子", PINK), MakeRun("さんに")}},
        {"colour with alpha", "<color=#FF000080>x</color>", {MakeRun("x", Color{1, 0, 0, 128 / 255.0f})}},
        {"colour by name", "<color=red>x</color>y", {MakeRun("x", Color::red()), MakeRun("y")}},
        {"size, bold and italic nested",
         "a<size=30><b>b<i>c</i></b></size>",
         {MakeRun("a"), MakeRun("b", {}, 30, true), MakeRun("c", {}, 30, true, true)}},
        {"inner colour wins",
         "<color=red>a<color=#F05C8D>b</color>c</color>",
         {MakeRun("a", Color::red()), MakeRun("b", PINK), MakeRun("c", Color::red())}},
        {"unknown paired tag stays", "<u>x</u>", {MakeRun("<u>x</u>")}},
        {"unclosed tag stays", "<b>x", {MakeRun("<b>x")}},
        {"stray end tag stays", "x</b>", {MakeRun("x</b>")}},
        {"bad colour stays", "<color=#12>x</color>", {MakeRun("<color=#12>x</color>")}},
        {"closing the outer tag leaves the inner one as text",
         "<b>a<i>b</b>c",
         {MakeRun("a<i>b", {}, {}, true), MakeRun("c")}},
        {"lone angle bracket", "1 < 2 <b>x</b>", {MakeRun("1 < 2 "), MakeRun("x", {}, {}, true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichText::Parse(c.input), c.runs);
    }
    EXPECT_EQ(RichText::VisibleText("<color=#F05C8D>花子</color>さんにギフトを贈りますか"),
              "花子さんにギフトを贈りますか");
}

TEST_F(Texts, LinesBreakAtSpacesButNotAtNoBreakSpaces) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // "ab cd" needs 50. At 40 the word "cd" moves down whole, and the space stays at the end of
    // the first line. A blank at a line's end takes no room: "ab", no-break space, "cd" and a
    // space are six characters but fit in 50. A line feed belongs to neither of the lines it
    // separates.
    const Case cases[] = {
        {"fits", "ab cd", 50, {"ab cd"}},
        {"breaks after the space", "ab cd", 40, {"ab ", "cd"}},
        {"no-break space keeps words together", "ab\u00A0cd ef", 50, {"ab\u00A0cd ", "ef"}},
        {"a word longer than the line breaks between characters", "abcdef", 40, {"abcd", "ef"}},
        {"Japanese wraps by character", "あいうえお", 30, {"あいう", "えお"}},
        {"line feed forces a break", "ab\ncd", 100, {"ab", "cd"}},
        {"tags take no room", "<b>ab</b> <color=red>cd</color>", 50, {"ab cd"}},
        {"a tab is a blank like a space", "ab\tcd", 40, {"ab\t", "cd"}},
        {"two tabs fit where two spaces fit", "ab\t\tcd", 60, {"ab\t\tcd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextGenerationSettings s;
        s.width = c.width;
        std::vector<std::string> lines;
        for (auto& line : TextGenerator::Layout(c.text, s))
            lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(Texts, ATabTakesTheRoomOfASpace) {
    TextGenerationSettings s;
    // With wrapping off the texts stay on one line, so the widths compare the blanks alone.
    s.wrap = false;
    EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("山田\t\tはなこ", s),
                    TextGenerator::PreferredWidth("山田  はなこ", s));
    // Blanks at the end of a line take no room.
    EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("山田\t", s), TextGenerator::PreferredWidth("山田", s));
}

TEST_F(Texts, LabelReportsVisibleTextAndRunsByItsRichTextFlag) {
    auto* text = GameObject::CreateUI("label")->AddComponent<Text>();
    text->SetText("<b>bold</b> plain");
    EXPECT_EQ(text->VisibleText(), "bold plain");
    EXPECT_EQ(text->Runs().size(), 2u);
    // The flag is a plain field with no setter to announce the change, so the label has to take it
    // into account when it is read.
    text->supportRichText = false;
    EXPECT_EQ(text->VisibleText(), "<b>bold</b> plain");
    EXPECT_EQ(text->Runs().size(), 1u);
    // The tags now count as text: 17 characters of 10 units each.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 170);
}

// A label keeps a bounded number of characters, cut between characters, so a text of megabytes
// from outside lays out as fast as a page of text does.
TEST_F(Texts, ALabelKeepsAtMostItsCharacterLimitCutBetweenCharacters) {
    auto* text = GameObject::CreateUI("label")->AddComponent<Text>();
    text->GetTransform()->AsRect()->SetSizeDelta({800, 400});
    const std::size_t limit = Text::MAX_CHARACTERS;
    struct Case {
        const char* name;
        std::string text;
        std::size_t keptBytes;
    };
    // Repeats whole units until the size is reached, so a character is never split. The result can
    // run past the requested size when that is not a multiple of the unit.
    const auto repeat = [](std::string_view unit, std::size_t bytes) {
        std::string out;
        while (out.size() < bytes)
            out += unit;
        return out;
    };
    // "a" and a three-byte kana.
    const std::string eightMegabytes = repeat("a\xE3\x81\x82", std::size_t{8} << 20);
    // The limit counts characters, not bytes. Two characters of the mixed text take 1 + 3 = 4
    // bytes, so limit / 2 pairs keep limit / 2 * 4 bytes, while a text of kana alone keeps three
    // bytes for each character.
    const Case cases[] = {
        {"8 MB", eightMegabytes, limit / 2 * 4},
        {"exactly the limit of kana", repeat("\xE3\x81\x82", limit * 3), limit * 3},
        {"one past the limit", std::string(limit + 1, 'x'), limit},
        {"the limit in bytes", std::string(limit, 'x'), limit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text->SetText(c.text);
        EXPECT_EQ(text->GetText().size(), c.keptBytes);
        EXPECT_TRUE(Utf8::IsValid(text->GetText()));
        // What is kept must be the beginning of the input, unchanged; the right size and valid
        // UTF-8 would not prove that.
        EXPECT_EQ(text->GetText(), c.text.substr(0, c.keptBytes));
        EXPECT_FALSE(text->Lines().empty());
    }
}

// The lines a label keeps between frames are laid out again by every change that moves them:
// the text, a setting, the width, the font's measures.
TEST_F(Texts, KeptLinesFollowEveryChangeThatMovesThem) {
    auto* text = GameObject::CreateUI("label")->AddComponent<Text>();
    text->GetRectTransform()->SetSizeDelta({40, 100});
    text->SetText("ab cd");
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& line : text->Lines())
            out.push_back(line.text);
        return out;
    };
    // This first read also makes the label lay out its lines, so stale ones would show up in the
    // cases that follow.
    EXPECT_EQ(texts(), (std::vector<std::string>{"ab ", "cd"}));
    // The cases build on each other and must stay in this order: "wider" keeps the text from "new
    // text", and "wrap again" breaks the eight letters set by "overflow" at 60 / 10 = 6
    // characters.
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> lines;
    } cases[] = {
        {"new text", [&] { text->SetText("abcdef"); }, {"abcd", "ef"}},
        {"wider",
         [&] {
             text->GetRectTransform()->SetSizeDelta({60, 100});
         },
         {"abcdef"}},
        {"overflow",
         [&] {
             text->SetText("abcdefgh");
             text->horizontalOverflow = HorizontalWrapMode::Overflow;
         },
         {"abcdefgh"}},
        {"wrap again", [&] { text->horizontalOverflow = HorizontalWrapMode::Wrap; }, {"abcdef", "gh"}},
        {"bigger glyphs",
         [&] { TextGenerator::SetMeasure([](char32_t, int, FontStyle) { return 20.0f; }); },
         {"abc", "def", "gh"}},
        {"rich text off",
         [&] {
             text->SetText("<b>a</b>");
             text->supportRichText = false;
         },
         {"<b>", "a</", "b>"}},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(texts(), c.lines) << c.what;
        EXPECT_EQ(text->Runs().size(), 1u) << c.what;
    }
    // Switching the flag back on parses the same stored text again, so the tags turn into a bold
    // run.
    text->supportRichText = true;
    EXPECT_EQ(text->Runs().front().text, "a");
    EXPECT_TRUE(text->Runs().front().bold);
}
