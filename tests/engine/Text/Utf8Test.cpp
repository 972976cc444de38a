/*
 * Tests the Utf8 functions that count, decode, repair, cut and convert UTF-8 text. Lengths and
 * positions for cutting are given in UTF-16 units although the text stays in UTF-8, so a character
 * beyond U+FFFF counts as two and must not be split. Malformed bytes turn into U+FFFD by one rule
 * that decoding, counting and sanitizing have to share.
 */
#include "Text/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// "aé日😀": 1, 2, 3 and 4 bytes; 😀 is a surrogate pair in UTF-16.
constexpr std::string_view MIXED = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";

TEST(Utf8, CountsCodePointsAndUtf16Units) {
    EXPECT_EQ(Utf8::CodePointCount(MIXED), 4u);
    EXPECT_EQ(Utf8::Utf16Length(MIXED), 5u);
    EXPECT_EQ(Utf8::Utf16Length(""), 0u);
    EXPECT_EQ(Utf8::Utf16Length("ユーザー名"), 5u);
    EXPECT_EQ(Utf8::Decode(MIXED), (std::u32string{U'a', U'é', U'日', U'😀'}));
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(MIXED)), MIXED);
}

TEST(Utf8, InvalidSequencesBecomeReplacementCharactersWithoutSkippingValidOnes) {
    // The start of a sequence that could still have become valid counts as one error: E6 97 gives
    // one U+FFFD. A byte that can't follow its lead ends the sequence and is examined again. E0
    // needs A0 to BF next, so in E0 80 AF each byte fails alone and three replacements result.
    struct Case {
        const char* name;
        std::string_view bytes;
        std::u32string decoded;
    } cases[] = {
        {"lone continuation", "a\x80z", U"a\uFFFDz"},
        {"truncated at end", "a\xE6\x97", U"a\uFFFD"},
        {"truncated before ASCII", "\xE6\x97z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF/", U"\uFFFD\uFFFD/"},
        {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead", "\xFF\xFEx", U"\uFFFD\uFFFDx"},
        {"lead then new lead", "\xE6\xE6\x97\xA5", U"\uFFFD日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded);
        EXPECT_EQ(Utf8::CodePointCount(c.bytes), c.decoded.size());
        EXPECT_FALSE(Utf8::IsValid(c.bytes));
        EXPECT_TRUE(Utf8::IsValid(Utf8::Sanitize(c.bytes)));
        EXPECT_EQ(Utf8::Decode(Utf8::Sanitize(c.bytes)), c.decoded);
    }
    EXPECT_TRUE(Utf8::IsValid(MIXED));
    // These bytes are U+FFFD itself, correctly encoded, so a replacement character already in the
    // text is no error.
    EXPECT_TRUE(Utf8::IsValid("\xEF\xBF\xBD"));
}

TEST(Utf8, TruncateKeepsWholeCodePointsAndPairs) {
    struct Case {
        std::size_t maxUnits;
        std::string_view expected;
    } cases[] = {
        {0, ""},
        {1, "a"},
        {2, "a\xC3\xA9"},
        {3, "a\xC3\xA9\xE6\x97\xA5"},
        {4, "a\xC3\xA9\xE6\x97\xA5"},  // 😀 needs two units
        {5, MIXED},
        {50, MIXED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxUnits);
        EXPECT_EQ(Utf8::TruncateUtf16(MIXED, c.maxUnits), c.expected);
    }
    // A truncated sequence counts as one unit and is kept or cut whole.
    EXPECT_EQ(Utf8::TruncateUtf16("ab\xE6\x97", 3), "ab\xE6\x97");
    EXPECT_EQ(Utf8::TruncateUtf16("ab\xE6\x97", 2), "ab");
}

TEST(Utf8, SubstringByUtf16UnitsLeavesOutCutPairs) {
    struct Case {
        // Units in MIXED: a is 0, é is 1, 日 is 2, and 😀 takes 3 and 4. A range that covers just
        // one half of the pair yields nothing, and a start past the end yields an empty text.
        std::size_t start, length;
        std::string_view expected;
    } cases[] = {
        {0, 1, "a"},
        {1, 2, "\xC3\xA9\xE6\x97\xA5"},
        {3, 2, "\xF0\x9F\x98\x80"},
        {4, 1, ""},  // second half of the pair
        {3, 1, ""},  // first half of the pair
        {2, std::string_view::npos, "\xE6\x97\xA5\xF0\x9F\x98\x80"},
        {5, 3, ""},
        {9, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << "+" << c.length);
        EXPECT_EQ(Utf8::SubstringUtf16(MIXED, c.start, c.length), c.expected);
    }
}

TEST(Utf8, Utf16ConversionsRoundTripAndReplaceUnpairedSurrogates) {
    std::u16string utf16 = Utf8::ToUtf16(MIXED);
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00.
    EXPECT_EQ(utf16, (std::u16string{u'a', u'é', u'日', 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf8::FromUtf16(utf16), MIXED);
    EXPECT_EQ(Utf8::FromUtf16(std::u16string{u'x', 0xD83D}), "x\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::FromUtf16(std::u16string{0xDE00, u'y'}), "\xEF\xBF\xBDy");
    EXPECT_EQ(Utf8::ToUtf16("a\x80"), (std::u16string{u'a', 0xFFFD}));
    std::string out;
    // A surrogate and a value past U+10FFFF have no UTF-8 form, so Append writes U+FFFD for each.
    Utf8::Append(out, 0xD800);
    Utf8::Append(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Engine
