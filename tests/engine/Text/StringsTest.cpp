/*
 * Pins down the edge cases of the Strings helpers: splitting, joining, trimming, replacing, ASCII
 * case changes and number parsing. The Try parsers report bad text as an empty optional, while
 * ParseInt and ParseInt64 throw and tell malformed text from numbers that are too large. Integers
 * out of range are errors, but floating-point text out of range still parses, to infinity or zero.
 */
#include "Text/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Base/FormatException.h"

namespace Engine {
namespace {

using Pieces = std::vector<std::string>;

TEST(Strings, SplitKeepsEmptyPiecesLikeDotNet) {
    // The number of pieces is one more than the number of separators found, so an empty text gives
    // one empty piece. Matches do not overlap: in aaa the separator aa is taken at the start and
    // leaves a. An empty separator splits nothing.
    EXPECT_EQ(Strings::Split("a,,b", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(Strings::Split("", ','), (Pieces{""}));
    EXPECT_EQ(Strings::Split(",", ','), (Pieces{"", ""}));
    EXPECT_EQ(Strings::Split("a\r\nb\r\n", "\r\n"), (Pieces{"a", "b", ""}));
    EXPECT_EQ(Strings::Split("aaa", "aa"), (Pieces{"", "a"}));
    EXPECT_EQ(Strings::Split("abc", ""), (Pieces{"abc"}));
    EXPECT_EQ(Strings::SplitViews("x|y", '|'), (std::vector<std::string_view>{"x", "y"}));
    EXPECT_EQ(Strings::Join(",", Strings::Split("a,,b", ',')), "a,,b");
    EXPECT_EQ(Strings::Join(", ", std::vector<std::string_view>{}), "");
}

TEST(Strings, TrimRemovesAsciiAndUnicodeWhiteSpaceOnly) {
    EXPECT_EQ(Strings::Trim(" \t\r\n x y \n"), "x y");
    EXPECT_EQ(Strings::Trim("\xE3\x80\x80全角\xE3\x80\x80"), "全角");  // U+3000 both ends
    EXPECT_EQ(Strings::Trim("\xC2\xA0x"), "x");
    EXPECT_EQ(Strings::TrimStart("  x  "), "x  ");
    EXPECT_EQ(Strings::TrimEnd("  x  "), "  x");
    EXPECT_EQ(Strings::Trim("   "), "");
    // A broken sequence at the end is not white space and stays.
    EXPECT_EQ(Strings::Trim("x\xE3\x80"), "x\xE3\x80");
    EXPECT_EQ(Strings::Trim("日本"), "日本");
}

TEST(Strings, ReplaceAndCaseHelpers) {
    EXPECT_EQ(Strings::Replace("a\\nb\\n", "\\n", "\n"), "a\nb\n");
    // The search goes on after the replaced part and does not read its own output: the first aa
    // becomes a, the last a is copied, giving aa. A rescan would shrink it to a.
    EXPECT_EQ(Strings::Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Strings::ToLower("MyPage 日本"), "mypage 日本");
    EXPECT_EQ(Strings::ToUpper("quest/top"), "QUEST/TOP");
    EXPECT_TRUE(Strings::EqualsIgnoreCase("Content-Type", "content-type"));
    EXPECT_FALSE(Strings::EqualsIgnoreCase("abc", "abd"));
    EXPECT_TRUE(Strings::StartsWith("partial/textures", "partial/"));
    EXPECT_TRUE(Strings::EndsWith("setting.json", ".json"));
    EXPECT_TRUE(Strings::Contains("abc", "b"));
}

TEST(Strings, IntegerParsingRejectsJunkAndOverflow) {
    // The limits of the 32-bit range are tested on both sides, since one step further must be
    // refused and not wrap.
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"0", 0},
        {"  42 ", 42},
        {"+7", 7},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12a", std::nullopt},
        {"1.0", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Strings::TryParseInt(c.text), c.expected);
    }
    EXPECT_EQ(Strings::TryParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Strings::TryParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Strings::ParseInt(" 12 "), 12);
    EXPECT_THROW(Strings::ParseInt("12x"), FormatException);
    EXPECT_THROW(Strings::ParseInt("3000000000"), std::overflow_error);
    // Malformed text takes precedence over overflow. The digits alone exceed the range, but the
    // trailing x makes this a FormatException, so the whole text must be checked before overflow
    // is reported.
    EXPECT_THROW(Strings::ParseInt("3000000000x"), FormatException);
    EXPECT_THROW(Strings::ParseInt64("99999999999999999999"), std::overflow_error);
}

TEST(Strings, FloatParsingIsInvariant) {
    // A comma is neither a decimal point nor a group separator here, and hexadecimal floats, which
    // strtod would accept, are refused.
    struct Case {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1.5", 1.5},
        {" -0.25 ", -0.25},
        {"+3", 3.0},
        {"1e3", 1000.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E-2", 0.01},
        {"1,5", std::nullopt},
        {"1.5x", std::nullopt},
        {"", std::nullopt},
        {"--1", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Strings::TryParseDouble(c.text), c.expected);
        auto f = Strings::TryParseFloat(c.text);
        // ASSERT stops the test on a mismatch, so below a filled f guarantees that c.expected can
        // be dereferenced too.
        ASSERT_EQ(f.has_value(), c.expected.has_value());
        if (f) {
            EXPECT_EQ(*f, static_cast<float>(*c.expected));
        }
    }
    EXPECT_EQ(Strings::TryParseFloat("0.1"), 0.1f);
    // The largest float is about 3.4e38, so 1e39 becomes infinity and not an empty result. 1e-50
    // is below the smallest float and becomes zero.
    EXPECT_EQ(Strings::TryParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Strings::TryParseFloat("-1e39"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Strings::TryParseFloat("1e-50"), 0.0f);
    EXPECT_EQ(Strings::TryParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Strings::TryParseDouble("123456e-400"), 0.0);
    EXPECT_EQ(Strings::TryParseDouble("Infinity"), std::numeric_limits<double>::infinity());
    // NaN is not equal to itself, so EXPECT_EQ could not check this result.
    EXPECT_TRUE(std::isnan(*Strings::TryParseDouble("NaN")));
}

}  // namespace
}  // namespace Engine
