/*
 * Checks how a signed span counted in ticks of 100 ns is built, split into parts, written as text
 * and parsed back. The larger tests walk a table of rows under SCOPED_TRACE, so a failure names
 * its row. Ticks are the common measure: the factories are compared by tick count, and parsed text
 * is judged by the ticks it yields. The tests share no state and can run in any order.
 */
#include "Time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Base/FormatException.h"

namespace Engine {
namespace {

// Each part is what the larger units leave over, with the sign of the whole: -90061.5 s is -(86400
// + 3600 + 60 + 1.5), giving -1, -1, -1, -1 and -500. Constructor arguments may exceed their unit
// and carry: 25 h 61 min 61 s is 93721 s, or 1 day, 2 h, 2 min and 1 s.
TEST(TimeSpan, PartsOfPositiveAndNegativeSpansCarryTheSign) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
        double totalSeconds;
    } cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5, 93784.005},
        {TimeSpan::FromSeconds(-90061.5), -1, -1, -1, -1, -500, -90061.5},
        {TimeSpan::FromMilliseconds(-1), 0, 0, 0, 0, -1, -0.001},
        {TimeSpan(25, 61, 61), 1, 2, 2, 1, 0, 93721},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalSeconds);
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
        EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds);
        EXPECT_DOUBLE_EQ(c.span.TotalMinutes(), c.totalSeconds / 60);
        EXPECT_DOUBLE_EQ(c.span.TotalHours(), c.totalSeconds / 3600);
        EXPECT_DOUBLE_EQ(c.span.TotalDays(), c.totalSeconds / 86400);
        EXPECT_DOUBLE_EQ(c.span.TotalMilliseconds(), c.totalSeconds * 1000);
    }
}

// One second is 10,000,000 ticks, so 0.3 s must give exactly 3,000,000 although 0.3 has no exact
// binary value.
TEST(TimeSpan, FromUnitsRoundsToTheNearestTickNotDown) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(1.1).Ticks(), 11'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    EXPECT_EQ(TimeSpan::FromMinutes(-0.5).Ticks(), -300'000'000);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
    EXPECT_EQ(TimeSpan::FromHours(1.0 / 3).Ticks(), 12'000'000'000);
}

TEST(TimeSpan, OverflowThrowsInsteadOfWrapping) {
    EXPECT_THROW(TimeSpan::FromDays(1e10), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    // The magnitude of MinValue is one tick more than MaxValue, so its absolute value does not fit
    // and Duration() must throw.
    EXPECT_THROW((void)TimeSpan::MinValue.Duration(), std::overflow_error);
    // 2147483647 days is far beyond the limit of about 10675199 days. The constructor reports this
    // as out_of_range, not as the overflow_error of the arithmetic.
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0), std::out_of_range);
    EXPECT_EQ((-TimeSpan::FromSeconds(5)).Duration(), TimeSpan::FromSeconds(5));
}

// In these rows "c" writes days and a seven-digit fraction just when they are not zero, "g" drops
// trailing zeros of the fraction, and "G" writes the days even at 0. The MinValue row rules out
// formatting by negating first, since that magnitude overflows.
TEST(TimeSpan, StandardTextForms) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    } cases[] = {
        {TimeSpan::Zero, "c", "00:00:00"},
        {TimeSpan(1, 2, 3, 4), "c", "1.02:03:04"},
        {TimeSpan::FromSeconds(-1.5), "c", "-00:00:01.5000000"},
        {TimeSpan(100, 0, 0, 0, 1), "c", "100.00:00:00.0010000"},
        {TimeSpan(1, 2, 3, 4), "g", "1:2:03:04"},
        {TimeSpan::FromSeconds(1.5), "g", "0:00:01.5"},
        {TimeSpan::FromSeconds(-61), "g", "-0:01:01"},
        {TimeSpan::FromSeconds(1.5), "G", "0:00:00:01.5000000"},
        {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.span.ToString(c.format), c.expected);
    }
    EXPECT_EQ(TimeSpan(3, 4, 5).ToString(), "03:04:05");
}

// Custom formats write no sign, so -span gives the same "02:03" as span. The rejected formats
// cover a bare colon, too many repeats of a letter, an unclosed quote, a trailing backslash and an
// unknown letter.
TEST(TimeSpan, CustomFormatsNeedLiteralsEscaped) {
    TimeSpan span(1, 2, 3, 4, 560);
    EXPECT_EQ(span.ToString("hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(span.ToString("d\\.hh':'mm"), "1.02:03");
    EXPECT_EQ(span.ToString("%m"), "3");
    EXPECT_EQ(span.ToString("ss\\.fff"), "04.560");
    EXPECT_EQ(span.ToString("ss\\.FFF"), "04.56");
    EXPECT_EQ(span.ToString("ddd\\d"), "001d");
    EXPECT_EQ((-span).ToString("hh\\:mm"), "02:03");
    for (const char* bad : {"hh:mm", "hhh", "'open", "ss\\", "ffffffff", "x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)span.ToString(bad), FormatException);
    }
}

// A lone number means days and two fields mean hours and minutes. Fields out of range are refused,
// not carried as in the constructor: "24:00:00" and "1:60" fail, and so does a fraction of eight
// digits.
TEST(TimeSpan, TryParseReadsTheConstantForm) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> ticks;
    } cases[] = {
        {"1.02:03:04.5", TimeSpan(1, 2, 3, 4, 500).Ticks()},
        {" 00:10 ", TimeSpan(0, 10, 0).Ticks()},
        {"-0:00:01", -TimeSpan::TicksPerSecond},
        {"3", 3 * TimeSpan::TicksPerDay},
        {"24:00:00", std::nullopt},
        {"1:60", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"", std::nullopt},
        {"1.02:03:04.12345678", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = TimeSpan::TryParse(c.text);
        // ASSERT stops the test on a mismatch, so the dereference of c.ticks below is reached just
        // when both sides hold a value.
        ASSERT_EQ(parsed.has_value(), c.ticks.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->Ticks(), *c.ticks);
        }
    }
}

}  // namespace
}  // namespace Engine
