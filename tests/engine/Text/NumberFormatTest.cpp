/*
 * Checks the text NumberFormat writes for doubles, floats and 64-bit integers against tables of
 * expected strings. Small helpers start from an empty string, pass it to one of the Append
 * functions and return what was added, so a row needs little more than a value, a format and a
 * result. Default text, precision formats and custom patterns round by different rules, which is
 * why 1.15 appears in two tables with different results.
 */
#include "Text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Base/FormatException.h"

namespace Engine {
namespace {

std::string OfDouble(double value, std::string_view format) {
    std::string out;
    NumberFormat::AppendDouble(out, value, format);
    return out;
}

std::string OfFloat(float value, std::string_view format) {
    std::string out;
    NumberFormat::AppendFloat(out, value, format);
    return out;
}

// width is the size in bytes of the integer type being printed. It shows in the hexadecimal text
// of negative numbers: -1 gives ff at width 1 and FFFFFFFF at width 4.
std::string OfInt(std::int64_t value, std::string_view format, int width = 4) {
    std::string out;
    NumberFormat::AppendSigned(out, value, format, width);
    return out;
}

struct Case {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, DefaultDoubleTextIsTheShortestRoundTrip) {
    // Plain digits still serve 1e16 and 0.0001, while 1e17 and 0.00001 switch to an exponent.
    // Infinities and NaN ignore the format. With G3, 1234.5678 has exponent 3, which is not below
    // the precision of 3, so it becomes 1.23E+03.
    Case cases[] = {
        {1.5, "", "1.5"},
        {0.1, "", "0.1"},
        {100, "", "100"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1e16, "", "10000000000000000"},
        {1e17, "", "1E+17"},
        {123456789012345680.0, "", "1.2345678901234568E+17"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-2.5e-300, "", "-2.5E-300"},
        {0, "", "0"},
        {-0.0, "", "-0"},
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "F2", "-Infinity"},
        {std::nan(""), "N0", "NaN"},
        {1.5, "R", "1.5"},
        {1234.5678, "G", "1234.5678"},
        {1234.5678, "G3", "1.23E+03"},
        {0.000012345, "g2", "1.2e-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.format << " " << c.expected);
        EXPECT_EQ(OfDouble(c.value, c.format), c.expected);
    }
}

TEST(NumberFormat, FloatsUseTheirOwnShortestDigits) {
    // Widened to double, 0.1f is about 0.10000000149, so the shortest digits have to be found for
    // the float itself.
    EXPECT_EQ(OfFloat(0.1f, ""), "0.1");
    EXPECT_EQ(OfFloat(1.0f / 3.0f, ""), "0.33333334");
    EXPECT_EQ(OfFloat(16777216.0f, ""), "16777216");
    EXPECT_EQ(OfFloat(1e9f, ""), "1E+09");
    // Precision formats see the float's exact value, which for 0.1f is above 0.1.
    EXPECT_EQ(OfFloat(0.1f, "F10"), "0.1000000015");
    // Custom formats first take 7 significant digits.
    EXPECT_EQ(OfFloat(0.1f, "0.0000000000"), "0.1000000000");
}

TEST(NumberFormat, PrecisionFormatsRoundTheExactValueAndTiesAwayFromZero) {
    // 2.5 and 0.125 are exact in binary, so they are real ties: 2.5 gives 3, where rounding to
    // even would give 2. A negative value that rounds to zero keeps its minus sign here, unlike in
    // custom patterns.
    Case cases[] = {
        {2.5, "F0", "3"},
        {0.5, "F0", "1"},
        {1.5, "F0", "2"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {0.375, "N2", "0.38"},
        {0.05, "F1", "0.1"},    // stored a little above 0.05
        {0.15, "F1", "0.1"},    // stored a little below 0.15
        {1.15, "N1", "1.1"},    // stored a little below 1.15
        {1.25, "F1", "1.3"},    // exact tie
        {2.675, "F2", "2.67"},  // stored below the tie
        {1234.5, "F", "1234.50"},
        {1234567.5, "N0", "1,234,568"},
        {-1234.567, "N", "-1,234.57"},
        {999.5, "N0", "1,000"},
        {-0.04, "F1", "-0.0"},
        {0.125, "P0", "13 %"},
        {0.5, "P", "50.00 %"},
        {-1234.5, "C",
         "(\xC2\xA4"
         "1,234.50)"},
        {12345.678, "E", "1.234568E+004"},
        {0.000123, "e2", "1.23e-004"},
        {0, "E2", "0.00E+000"},
        {25, "E0", "3E+001"},
        {1e20, "F3", "100000000000000000000.000"},
        {9.5, "F0", "10"},
        {0.00000045, "F6", "0.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " " << c.format);
        EXPECT_EQ(OfDouble(c.value, c.format), c.expected);
    }
}

TEST(NumberFormat, CustomFormatsForDoubles) {
    // The section is settled after rounding: -0.01 under 0.0 becomes zero, so it takes the third
    // section and not the one in parentheses. Each comma after the last digit place divides by
    // 1000, so 1234567.891 with two of them is about 1.23 and prints 1.
    Case cases[] = {
        {1.15, "0.0", "1.2"},  // 15 digits first, then half away from zero
        {0.15, "0.0", "0.2"},
        {5.5, "00", "06"},
        {0.5, "00", "01"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {1.0, "#.##", "1"},
        {0.25, "0%", "25%"},
        {0.5, "#.00", ".50"},
        {12.5, ".00", "12.50"},
        {-0.04, "0.0", "0.0"},
        {-1.5, "0.0", "-1.5"},
        {-1.5, "0.0;(0.0)", "(1.5)"},
        {0, "0.0;(0.0);zero", "zero"},
        {-0.01, "0.0;(0.0);zero", "zero"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234567.891, "#,0,,", "1"},
        {3.14159, "'pi='0.00", "pi=3.14"},
        {42, "\\#0", "#42"},
        {42, "0 pt", "42 pt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " " << c.format);
        EXPECT_EQ(OfDouble(c.value, c.format), c.expected);
    }
}

TEST(NumberFormat, IntegerStandardAndCustomFormats) {
    // D counts digits without the sign, so -5 with D2 is -05. INT64_MIN is included because its
    // magnitude, 9223372036854775808, does not fit a signed 64-bit integer, and plain negation
    // would overflow.
    struct IntCase {
        std::int64_t value;
        const char* format;
        int width;
        const char* expected;
    } cases[] = {
        {5, "D2", 4, "05"},
        {-5, "D2", 4, "-05"},
        {123, "D2", 4, "123"},
        {0, "D", 4, "0"},
        {0, "D3", 4, "000"},
        {255, "X", 4, "FF"},
        {10, "x2", 4, "0a"},
        {-1, "X", 4, "FFFFFFFF"},
        {-1, "X", 8, "FFFFFFFFFFFFFFFF"},
        {-1, "x", 1, "ff"},
        {255, "X8", 4, "000000FF"},
        {1234567, "N0", 4, "1,234,567"},
        {-1234, "N", 4, "-1,234.00"},
        {7, "F1", 4, "7.0"},
        {5, "00", 4, "05"},
        {7, "000", 4, "007"},
        {1234, "0000", 4, "1234"},
        {12345, "000", 4, "12345"},
        {1234567, "#,0", 4, "1,234,567"},
        {123, "#,0", 4, "123"},
        {0, "#,0", 4, "0"},
        {0, "#", 4, ""},
        {-1234567, "#,0", 4, "-1,234,567"},
        {1234567, "#,0,", 4, "1,235"},
        {1000, "G2", 4, "1E+03"},
        {1234, "G", 4, "1234"},
        {12345, "E2", 4, "1.23E+004"},
        {5, "00;(00)", 4, "05"},
        {-5, "00;(00)", 4, "(05)"},
        {0, "0;-0;'none'", 4, "none"},
        {45, "0'%'", 4, "45%"},
        {INT64_MIN, "", 8, "-9223372036854775808"},
        {INT64_MIN, "N0", 8, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " " << c.format);
        EXPECT_EQ(OfInt(c.value, c.format, c.width), c.expected);
    }
    std::string out;
    // The same 64 bits read as a signed number would print as -1.
    NumberFormat::AppendUnsigned(out, UINT64_MAX, "N0");
    EXPECT_EQ(out, "18,446,744,073,709,551,615");
}

TEST(NumberFormat, FormatsATypeDoesNotHaveThrow) {
    EXPECT_THROW(OfDouble(1.5, "D2"), FormatException);
    EXPECT_THROW(OfDouble(1.5, "X"), FormatException);
    EXPECT_THROW(OfDouble(1.5, "Z"), FormatException);
    EXPECT_THROW(OfInt(1, "R"), FormatException);
    EXPECT_THROW(OfInt(1, "Q3"), FormatException);
    EXPECT_THROW(OfInt(1, "D100"), FormatException);
    // An exponent in a custom pattern is refused, but the same characters inside quotes are
    // literal text.
    EXPECT_THROW(OfInt(1234, "0.0E+0"), FormatException);
    EXPECT_EQ(OfInt(5, "0 'E+0'"), "5 E+0");
    // 1e308 has 309 digits before the point, followed by the point and 99 decimals.
    EXPECT_EQ(OfDouble(1e308, "F99").size(), 309u + 1u + 99u);
}

}  // namespace
}  // namespace Engine
