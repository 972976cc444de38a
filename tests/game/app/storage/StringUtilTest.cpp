/*
 * Pins down the edge cases of the StringUtil functions, mostly with tables of input and expected
 * result that run in a loop under SCOPED_TRACE, so a failure names its case. The functions differ
 * in how they report bad input: the single-number parsers return 0, the splitting, list, range and
 * enum functions return an empty optional, the plain UTF-8 decoder puts in replacement characters,
 * and the versions with a named encoding return an error.
 */
#include "app/storage/StringUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "app/storage/StorageError.h"

using Zelvin::Bytes;
using Zelvin::Util::StringUtil;

namespace {

using Lines = std::optional<std::vector<std::string>>;

TEST(StringUtil, SplitTextNewLineDropsEmptyPieces) {
    struct Case {
        std::string_view text;
        Lines expected;
    };
    // The carriage return, the line feed and the pair each end a piece. Text made only of line
    // breaks gives an empty list, while empty text gives no list at all, and callers can tell the
    // two apart.
    const Case cases[] = {
        {"a\r\n\r\nb\n", std::vector<std::string>{"a", "b"}},
        {"a\rb\nc", std::vector<std::string>{"a", "b", "c"}},
        {"\r\n\n", std::vector<std::string>{}},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(StringUtil::SplitTextNewLine(c.text), c.expected);
    }
}

TEST(StringUtil, NewLineCodesAreRemovedOrConverted) {
    EXPECT_EQ(StringUtil::RemoveNewLineCode("a\r\nb\nc\rd"), "abcd");
    EXPECT_EQ(StringUtil::RemoveNewLineCode(""), "");
    // Only the pair \r\n is turned into \n; a lone \r stays, unlike in RemoveNewLineCode, which
    // drops it.
    EXPECT_EQ(StringUtil::ConvertEnvironmentNewLineCode("a\r\nb\rc\n"), "a\nb\rc\n");
}

// The whole text has to be a number, apart from spaces around it and a leading sign: 12x gives 0,
// not 12. A result of 0 therefore doesn't tell a real zero from bad input.
TEST(StringUtil, NumberParsersGiveZeroForAnythingButANumber) {
    struct Case {
        std::string_view text;
        std::int32_t asInt;
        std::uint32_t asUInt;
        std::int64_t asLong;
    };
    // The large values sit on the type limits. 2147483648 is one too many for 32 signed bits but
    // fits unsigned, 4294967296 fits only 64 bits, and 9223372036854775808 is one past the signed
    // 64-bit maximum. Out of range means 0; values are neither clamped nor wrapped.
    const Case cases[] = {
        {"42", 42, 42, 42},
        {"  -7 ", -7, 0, -7},
        {"+5", 5, 5, 5},
        {"12x", 0, 0, 0},
        {"", 0, 0, 0},
        {"1.5", 0, 0, 0},
        {"- 1", 0, 0, 0},
        {"2147483647", 2147483647, 2147483647u, 2147483647},
        {"2147483648", 0, 2147483648u, 2147483648LL},
        {"-2147483648", std::numeric_limits<std::int32_t>::min(), 0, -2147483648LL},
        {"4294967296", 0, 0, 4294967296LL},
        {"-9223372036854775808", 0, 0, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(StringUtil::StringToInt(c.text), c.asInt);
        EXPECT_EQ(StringUtil::StringToUInt(c.text), c.asUInt);
        EXPECT_EQ(StringUtil::StringToLong(c.text), c.asLong);
    }
}

TEST(StringUtil, StringToFloatReadsDecimalsWithExponent) {
    struct Case {
        std::string_view text;
        float value;
    };
    // Digits may be missing on one side of the point but not on both, and an exponent needs
    // digits. Forms that strtof would accept, such as inf, nan and 0x10, count as bad input here,
    // and a comma is no decimal point.
    const Case cases[] = {
        {"1.5", 1.5f},    {" -0.25 ", -0.25f}, {"+2", 2.0f},   {".5", 0.5f},  {"3.", 3.0f},
        {"1e3", 1000.0f}, {"2.5E-1", 0.25f},   {"", 0.0f},     {"abc", 0.0f}, {"1e", 0.0f},
        {"inf", 0.0f},    {"nan", 0.0f},       {"0x10", 0.0f}, {".", 0.0f},   {"1,5", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_FLOAT_EQ(StringUtil::StringToFloat(c.text), c.value);
    }
}

TEST(StringUtil, BracketedListsSplitAtCommas) {
    EXPECT_TRUE(StringUtil::IsStringEncloseArrayFormat("[]"));
    EXPECT_FALSE(StringUtil::IsStringEncloseArrayFormat("[1,2"));
    EXPECT_FALSE(StringUtil::IsStringEncloseArrayFormat(""));

    struct Case {
        std::string_view text;
        Lines expected;
    };
    // Empty pieces are dropped and spaces are kept, so "[ a]" gives " a". Note the difference
    // between "[]", which gives no list, and "[,]", which gives an empty one.
    const Case cases[] = {
        {"[]", std::nullopt},
        {"[a,,b]", std::vector<std::string>{"a", "b"}},
        {"[ a]", std::vector<std::string>{" a"}},
        {"[,]", std::vector<std::string>{}},
        {"a,b", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(StringUtil::StringToStringArray(c.text), c.expected);
    }

    using Ints = std::optional<std::vector<std::int32_t>>;
    EXPECT_EQ(StringUtil::StringToIntArray("[1,2]"), (Ints{{1, 2}}));
    // Ints{} is the empty optional. One bad element rejects the whole list, where StringToInt
    // would give 0 for it.
    EXPECT_EQ(StringUtil::StringToIntArray("[1,2,x]"), Ints{});
    // Differs from the string version: when no piece is left, the integer version gives no list
    // instead of an empty one.
    EXPECT_EQ(StringUtil::StringToIntArray("[,]"), Ints{});
    EXPECT_EQ(StringUtil::StringToIntArray("[]"), Ints{});
}

TEST(StringUtil, ReplaceStrInTargetRangeOnlyInsideMarkers) {
    EXPECT_EQ(StringUtil::ReplaceStrInTargetRange("(x) x (x)", "(", ")", "x", "y"), "(y) x (y)");
    // The replacement is longer than what it replaces, so the text after it shifts; the second
    // range must still be found, and the x between the ranges must stay.
    EXPECT_EQ(StringUtil::ReplaceStrInTargetRange("<a x> x <b x>", "<", ">", "x", "zz"), "<a zz> x <b zz>");
    EXPECT_EQ(StringUtil::ReplaceStrInTargetRange("no markers x", "(", ")", "x", "y"), "no markers x");
    // A start marker without its end fails the whole call, even though the first range was
    // complete. No partly replaced text is returned.
    EXPECT_EQ(StringUtil::ReplaceStrInTargetRange("(x) (x", "(", ")", "x", "y"), std::nullopt);
    EXPECT_EQ(StringUtil::ReplaceStrInTargetRange("", "(", ")", "x", "y"), "");
}

TEST(StringUtil, SnakeToUpperCamelCapitalisesEachPiece) {
    EXPECT_EQ(StringUtil::SnakeToUpperCamel("user_name"), "UserName");
    // Only the first letter of a piece is changed: HP stays HP and doesn't become Hp.
    EXPECT_EQ(StringUtil::SnakeToUpperCamel("HP_max"), "HPMax");
    // Leading, doubled and trailing underscores produce empty pieces, which add nothing.
    EXPECT_EQ(StringUtil::SnakeToUpperCamel("__a__b_"), "AB");
    EXPECT_EQ(StringUtil::SnakeToUpperCamel(""), "");
}

TEST(StringUtil, StringToEnumMatchesExactNames) {
    enum class Kind { Love = 2, Card = 3 };
    constexpr std::array<std::pair<std::string_view, Kind>, 2> NAMES{
        {{"Love", Kind::Love}, {"Card", Kind::Card}}};
    EXPECT_EQ(StringUtil::StringToEnum<Kind>("Card", NAMES), Kind::Card);
    // The comparison is case-sensitive, and an unknown name gives an empty optional instead of
    // some default value.
    EXPECT_EQ(StringUtil::StringToEnum<Kind>("card", NAMES), std::nullopt);
    EXPECT_EQ(StringUtil::StringToEnum<Kind>("", NAMES), std::nullopt);
}

TEST(StringUtil, BytesToStringReplacesEachBrokenSequenceOnce) {
    struct Case {
        std::string_view name;
        Bytes bytes;
        std::string text;
    };
    // U+FFFD, the replacement character, in UTF-8.
    const std::string fffd = "\xEF\xBF\xBD";
    // One replacement covers the longest start of a sequence that could still have become valid.
    // E3 81 is such a start, so both bytes give one. A0 can't follow ED, nor 90 follow F4, and C0
    // never starts a valid sequence, so in those cases each byte is replaced by itself.
    const Case cases[] = {
        {"ascii and kana", Bytes{'a', 0xE3, 0x81, 0x82}, "a\xE3\x81\x82"},
        {"lone continuation", Bytes{0x80, 'a'}, fffd + "a"},
        {"truncated three-byte", Bytes{0xE3, 0x81, 'a'}, fffd + "a"},
        {"overlong", Bytes{0xC0, 0xAF}, fffd + fffd},
        {"surrogate", Bytes{0xED, 0xA0, 0x80}, fffd + fffd + fffd},
        {"four-byte", Bytes{0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80"},
        {"above U+10FFFF", Bytes{0xF4, 0x90, 0x80, 0x80}, fffd + fffd + fffd + fffd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(StringUtil::BytesToString(c.bytes), c.text);
    }
    EXPECT_EQ(StringUtil::StringToBytes("é"), (Bytes{0xC3, 0xA9}));
}

// ASCII goes a block at a time: a broken or multi-byte sequence just before, on and after a
// block's edge, and at both ends, must still be found and kept or replaced exactly.
TEST(StringUtil, Utf8ValidationFindsSequencesAtEveryPositionOfLongText) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Insert {
        std::string_view name;
        Bytes bytes;
        std::string text;  // what BytesToString makes of it
        bool valid;
    };
    // The cut kana gives one replacement for its two bytes, the surrogate three, so the expected
    // text also checks how broken bytes are grouped.
    const Insert inserts[] = {
        {"kana", Bytes{0xE3, 0x81, 0x82}, "\xE3\x81\x82", true},
        {"emoji", Bytes{0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80", true},
        {"lone continuation", Bytes{0x80}, fffd, false},
        {"cut kana", Bytes{0xE3, 0x81}, fffd, false},
        {"surrogate", Bytes{0xED, 0xA0, 0x80}, fffd + fffd + fffd, false},
    };
    for (const auto& insert : inserts) {
        for (size_t at :
             {size_t{0}, size_t{1}, size_t{31}, size_t{32}, size_t{33}, size_t{63}, size_t{100}}) {
            SCOPED_TRACE(std::string(insert.name) + " at " + std::to_string(at));
            const std::string before(at, 'a');
            // At 0 and 63, the multiples of 7 in the list, nothing follows, so the sequence ends
            // the text. At the other positions 40 letters follow it and the scan has to get back
            // to plain ASCII.
            const std::string after(at % 7 == 0 ? 0 : 40, 'b');
            Bytes bytes(before.begin(), before.end());
            bytes.insert(bytes.end(), insert.bytes.begin(), insert.bytes.end());
            bytes.insert(bytes.end(), after.begin(), after.end());
            EXPECT_EQ(StringUtil::BytesToString(bytes), before + insert.text + after);
            // The result is the length of the valid part at the front. For a broken sequence that
            // is the position of its first byte: the cut kana at 31 gives 31, not 33.
            EXPECT_EQ(StringUtil::ValidUtf8Length(bytes), insert.valid ? bytes.size() : at);
        }
    }
    EXPECT_EQ(StringUtil::ValidUtf8Length({}), 0u);
    const std::string japanese = "ユーザー名は１２文字まで";
    std::string many;
    // Each round adds 39 bytes, twelve characters of three bytes and three of ASCII, for 780 in
    // total. The switches between the two kinds thus fall at ever different offsets within a
    // block.
    for (int i = 0; i < 20; ++i)
        many += japanese + "abc";
    const Bytes bytes(many.begin(), many.end());
    EXPECT_EQ(StringUtil::ValidUtf8Length(bytes), bytes.size());
    EXPECT_EQ(StringUtil::BytesToString(bytes), many);
}

}  // namespace

TEST(StringUtil, NamedEncodingsConvertBothWaysAndAnUnknownOneIsAnError) {
    struct Case {
        const char* encoding;
        Bytes bytes;
    };
    // "セーブ" in each encoding, from Python's str.encode.
    const Case cases[] = {
        {"Shift_JIS", {0x83, 0x5A, 0x81, 0x5B, 0x83, 0x75}},
        {"EUC-JP", {0xA5, 0xBB, 0xA1, 0xBC, 0xA5, 0xD6}},
        {"UTF-16LE", {0xBB, 0x30, 0xFC, 0x30, 0xD6, 0x30}},
        {"utf-16be", {0x30, 0xBB, 0x30, 0xFC, 0x30, 0xD6}},
        {"UTF-8", {0xE3, 0x82, 0xBB, 0xE3, 0x83, 0xBC, 0xE3, 0x83, 0x96}},
        {"utf_8", {0xE3, 0x82, 0xBB, 0xE3, 0x83, 0xBC, 0xE3, 0x83, 0x96}},
        {"", {0xE3, 0x82, 0xBB, 0xE3, 0x83, 0xBC, 0xE3, 0x83, 0x96}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        // With an encoding name the call returns a result that can fail, while the form without
        // one returns the string directly. The names are matched without regard to case, as
        // utf-16be shows.
        auto text = StringUtil::BytesToString(c.bytes, c.encoding);
        ASSERT_TRUE(text.Ok()) << text.GetError().message;
        EXPECT_EQ(text.Value(), "セーブ");
        auto bytes = StringUtil::StringToBytes("セーブ", c.encoding);
        ASSERT_TRUE(bytes.Ok()) << bytes.GetError().message;
        // The way back must give exactly the bytes of the table, so the UTF-16 forms add no byte
        // order mark.
        EXPECT_EQ(bytes.Value(), c.bytes);
    }

    using Zelvin::Storage::StorageError;
    // An unknown name is reported even for plain ASCII input; there is no silent fallback to
    // UTF-8.
    auto unknown = StringUtil::BytesToString(Bytes{'a'}, "no-such-encoding");
    ASSERT_FALSE(unknown.Ok());
    EXPECT_EQ(unknown.GetError().Code<StorageError>(), StorageError::InvalidEncoding);
    EXPECT_FALSE(StringUtil::StringToBytes("a", "no-such-encoding").Ok());
    // Bytes the encoding cannot hold fail instead of turning into something else.
    auto broken = StringUtil::BytesToString(Bytes{0x83}, "Shift_JIS");
    // 0x83 is the first half of a two-byte character, so the input ends too early. Plain UTF-8
    // decoding would put in U+FFFD here, but the named conversion fails.
    ASSERT_FALSE(broken.Ok());
    EXPECT_EQ(broken.GetError().Code<StorageError>(), StorageError::InvalidEncoding);
    // The same holds in the other direction: Shift_JIS has no code for this character, and no
    // substitute is written.
    EXPECT_FALSE(StringUtil::StringToBytes("😀", "Shift_JIS").Ok());
    // UTF-8 keeps its replacing decoder.
    EXPECT_EQ(StringUtil::BytesToString(Bytes{'a', 0xFF}, "UTF-8").Value(), "a\xEF\xBF\xBD");
}
