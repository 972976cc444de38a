/*
 * Checks composite formatting from several sides: how items are parsed, aligned and escaped, which
 * errors malformed text raises, how each argument type prints, and that the appending, list and
 * single-value entry points give matching output. Expected strings are spelled out in full, so a
 * change in rounding, padding or separators shows up here.
 */
#include "Text/Format.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Format, ItemsAlignmentAndEscapedBraces) {
    EXPECT_EQ(Format("{0} and {1:D2}", 5, 7), "5 and 07");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    // A positive width pads on the left, a negative one on the right, and a value longer than its
    // width is kept whole.
    EXPECT_EQ(Format("[{0,5}] [{0,-5}] [{0,2}]", 42), "[   42] [42   ] [42]");
    EXPECT_EQ(Format("[{0,4}]", "日本"), "[  日本]");
    // Width counts UTF-16 units, not bytes or characters: this emoji is 4 bytes but 2 units, so
    // width 3 adds one space.
    EXPECT_EQ(Format("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");
    // The format applies before the padding: 2.25 becomes "2.3", a half rounding away from zero,
    // and then three spaces fill it to 6.
    EXPECT_EQ(Format("[{0,6:F1}]", 2.25), "[   2.3]");
    EXPECT_EQ(Format("{{{0}}} {{}}", 1), "{1} {}");
    EXPECT_EQ(Format("no items"), "no items");
    // Spaces around the index and the width are accepted.
    EXPECT_EQ(Format("{0 , -3 :D2}|", 4), "04 |");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 99, 59, 5), "99:59:05");
    EXPECT_EQ(Format("<color={0}>※</color>", std::string("#FF6666FF")), "<color=#FF6666FF>※</color>");
}

// One argument is passed, so index 1 is already out of range. The message must hold both the
// reason and the format text itself.
TEST(Format, MalformedFormatsThrowWithTheReason) {
    struct Case {
        const char* format;
        const char* reason;
    } cases[] = {
        {"{1}", "Index (zero based)"},        {"{0", "not in a correct format"},
        {"{0:D2", "not in a correct format"}, {"}", "not in a correct format"},
        {"{}", "not in a correct format"},    {"{a}", "not in a correct format"},
        {"{0,}", "not in a correct format"},  {"{-1}", "not in a correct format"},
        {"{0:{}", "not in a correct format"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            (void)Format(c.format, 1);
            ADD_FAILURE() << "no exception";
        } catch (const FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.format), std::string::npos) << e.what();
        }
    }
    // D takes integers only, and Q is no known specifier; both throw even though the braces are
    // well formed.
    EXPECT_THROW((void)Format("{0:D2}", 1.5), FormatException);
    EXPECT_THROW((void)Format("{0:Q}", 1), FormatException);
}

TEST(Format, ArgumentKindsTheGameUses) {
    std::string owned = "owned";
    std::string_view view = "view";
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", owned, view, "literal", true, false),
              "owned view literal True False");
    // A char prints as a character, an unsigned char as a number.
    EXPECT_EQ(Format("{0}{1}", 'x', static_cast<unsigned char>(200)), "x200");
    EXPECT_EQ(Format("{0} {1} {2}", INT64_MIN, UINT64_MAX, static_cast<short>(-3)),
              "-9223372036854775808 18446744073709551615 -3");
    // The float prints as "0.1", not with the extra digits it would show when widened to double.
    EXPECT_EQ(Format("{0} {1} {2} {3}", 1.5, 0.1, 100.0, 0.1f), "1.5 0.1 100 0.1");
    EXPECT_EQ(Format("期間：{0:yyyy年MM月dd日 HH:mm} まで", DateTime(2024, 4, 1, 15, 7, 0)),
              "期間：2024年04月01日 15:07 まで");
    EXPECT_EQ(Format("{0}", DateTime(2024, 4, 1, 15, 7, 0)), "04/01/2024 15:07:00");
    // The doubled backslash is C++ escaping; the format receives one, which makes the colon a
    // literal.
    EXPECT_EQ(Format("{0} {1:hh\\:mm}", TimeSpan(1, 2, 3), TimeSpan(1, 2, 3)), "01:02:03 01:02");
    EXPECT_EQ(Format("{0:D2}", "text ignores formats"), "text ignores formats");
    // A null C string prints as empty text.
    const char* none = nullptr;
    EXPECT_EQ(Format("[{0}]", none), "[]");
}

// AppendFormat adds after what the string already holds, while FormatList takes its arguments as a
// vector built at run time.
TEST(Format, AppendFormatAndFormatListShareTheOutput) {
    std::string out = "x=";
    AppendFormat(out, "{0:00}", 7);
    EXPECT_EQ(out, "x=07");
    std::vector<FormatArg> args{FormatArg(1), FormatArg("two")};
    EXPECT_EQ(FormatList("{1}-{0}", args), "two-1");
    EXPECT_EQ(ToString(5, "D3"), "005");
    EXPECT_EQ(ToString(1234567, "#,0"), "1,234,567");
}

}  // namespace
}  // namespace Engine
