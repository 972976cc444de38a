/*
 * Tests how DateTime is written by format strings and read back by ParseExact and TryParse. A
 * format of one letter names a standard form, and longer ones are custom patterns with quotes,
 * backslashes and a percent sign as escapes. ParseExact follows the given pattern strictly, while
 * TryParse accepts a set of common forms. Tests whose results depend on the zone or on today's
 * date fix the time zone or the Clock first.
 */
#include <gtest/gtest.h>

#include <string>

#include "Base/FormatException.h"
#include "ScopedTimeZone.h"
#include "Time/Clock.h"
#include "Time/DateTime.h"

namespace Engine {
namespace {

TEST(DateTime, CustomFormatsOfTheGameTexts) {
    DateTime value(2024, 4, 1, 15, 7, 9, 45);
    // Quoted text and a letter after a backslash are copied as they stand, so the pattern with
    // 'yyyy' prints the letters yyyy, a d and then the day. The percent sign makes a single letter
    // a custom pattern: %y is the two-digit year 24, but y alone is the standard form 2024 April.
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-04-01 15:07:09"},
        {"yyyy/MM/dd", "2024/04/01"},
        {"yyyy/M/d", "2024/4/1"},
        {"交換期限 yyyy/M/d HH:mmまで", "交換期限 2024/4/1 15:07まで"},
        {"yyyy年MM月dd日 HH:mm", "2024年04月01日 15:07"},
        {"M/d(ddd) HH:mm", "4/1(Mon) 15:07"},
        {"yyyyMMddHHmmssfff", "20240401150709045"},
        {"dddd, MMMM d", "Monday, April 1"},
        {"MMM yy", "Apr 24"},
        {"h:mm tt", "3:07 PM"},
        {"H:m:s", "15:7:9"},
        {"'yyyy' \\d %d", "yyyy d 1"},
        {"\"at\" HH", "at 15"},
        {"ss.FFF", "09.045"},
        {"ss.fffffff", "09.0450000"},
        {"yyyyy", "02024"},
        {"%y", "24"},
        {"y", "2024 April"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(value.ToString(c.format), c.expected);
    }
    // F trims zeros and takes the dot with it when nothing is left.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 5).ToString("ss.FFF"), "05");
    // Hour 0 is written as 12 on the twelve-hour clock.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 5).ToString("hh tt"), "12 AM");
    EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy/M/d"), "0005/1/1");
    // A year field wider than any number's digits pads to its full width.
    EXPECT_EQ(value.ToString(std::string(40, 'y')), std::string(36, '0') + "2024");
}

TEST(DateTime, StandardFormatsUseTheInvariantCulture) {
    ScopedTimeZone zone(JAPAN);
    DateTime value(2024, 4, 1, 15, 7, 9);
    EXPECT_EQ(value.ToString(), "04/01/2024 15:07:09");
    EXPECT_EQ(value.ToString("d"), "04/01/2024");
    EXPECT_EQ(value.ToString("s"), "2024-04-01T15:07:09");
    EXPECT_EQ(value.ToString("D"), "Monday, 01 April 2024");
    EXPECT_EQ(value.ToString("t"), "15:07");
    // The end of the text depends on Kind: nothing when unspecified, the offset for local time and
    // Z for UTC.
    EXPECT_EQ(value.ToString("o"), "2024-04-01T15:07:09.0000000");
    EXPECT_EQ(DateTime::SpecifyKind(value, DateTimeKind::Local).ToString("o"),
              "2024-04-01T15:07:09.0000000+09:00");
    EXPECT_EQ(DateTime::SpecifyKind(value, DateTimeKind::Utc).ToString("o"), "2024-04-01T15:07:09.0000000Z");
    // The R form is in GMT, so 15:07 local time in Japan is converted to 06:07.
    EXPECT_EQ(DateTime::SpecifyKind(value, DateTimeKind::Local).ToString("R"),
              "Mon, 01 Apr 2024 06:07:09 GMT");
    // A value without a Kind has no offset of its own, so the one of the process time zone is
    // written.
    EXPECT_EQ(value.ToString("zzz"), "+09:00");
    EXPECT_EQ(value.ToString("%z"), "+9");
}

TEST(DateTime, InvalidFormatsThrow) {
    DateTime value(2024, 4, 1);
    // In order: an unknown standard letter, eight f where seven is the finest fraction, a quote
    // that is not closed, a backslash with nothing after it, a percent sign alone, and one
    // followed by another.
    for (const char* bad : {"Q", "ffffffff", "'open", "yyyy\\", "%", "%%"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)value.ToString(bad), FormatException);
    }
}

TEST(DateTime, ParseExactTakesOnlyTheExactForm) {
    const char* format = "yyyy-MM-dd HH:mm:ss";
    // Single digits where the pattern has two letters, spaces at either end, other separators and
    // missing fields are refused. So are dates that don't exist, such as 29 February 2023.
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    } cases[] = {
        {"2024-02-29 10:20:30", DateTime(2024, 2, 29, 10, 20, 30)},
        {"0001-01-01 00:00:00", DateTime::MinValue},
        {"9999-12-31 23:59:59", DateTime(9999, 12, 31, 23, 59, 59)},
        {"2023-02-29 10:20:30", std::nullopt},
        {"2024-2-29 10:20:30", std::nullopt},
        {"2024-02-29 10:20", std::nullopt},
        {"2024-02-29 10:20:30 ", std::nullopt},
        {" 2024-02-29 10:20:30", std::nullopt},
        {"2024-02-29T10:20:30", std::nullopt},
        {"2024-02-29 24:00:00", std::nullopt},
        {"2024/02/29 10:20:30", std::nullopt},
        {"2024-02-29 10:20:3x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::ParseExact(c.text, format);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected);
            EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
        }
    }
    EXPECT_EQ(DateTime::ParseExact("2024/4/31", "yyyy/M/d"), std::nullopt);
    EXPECT_EQ(DateTime::ParseExact("2024/04/30", "yyyy/MM/dd"), DateTime(2024, 4, 30));
    // Without separators, the number of letters alone decides how many digits each field takes.
    EXPECT_EQ(DateTime::ParseExact("20240401150709045", "yyyyMMddHHmmssfff"),
              DateTime(2024, 4, 1, 15, 7, 9, 45));
    EXPECT_EQ(DateTime::ParseExact("2024年4月1日", "yyyy年M月d日"), DateTime(2024, 4, 1));
    // PM turns hour 3 into 15. The day name is checked against the date and not just skipped, so
    // Tue in the next check fails, as 1 April 2024 is a Monday.
    EXPECT_EQ(DateTime::ParseExact("2024 4/1(Mon) 3:07 PM", "yyyy M/d(ddd) h:mm tt"),
              DateTime(2024, 4, 1, 15, 7, 0));
    EXPECT_EQ(DateTime::ParseExact("2024 4/1(Tue)", "yyyy M/d(ddd)"), std::nullopt);
    // A broken pattern gives an empty result here, while ToString throws for the same one.
    EXPECT_EQ(DateTime::ParseExact("x", "'open"), std::nullopt);
}

TEST(DateTime, ParseExactFillsMissingDateFieldsFromToday) {
    Clock::SetNow(DateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_EQ(DateTime::ParseExact("10:20", "HH:mm"), DateTime(2024, 5, 6, 10, 20, 0));
    // Just the year is missing, so it comes from the faked date. It must be filled in before the
    // day name is checked, because 1 April is a Monday in 2024 but not in 2023.
    EXPECT_EQ(DateTime::ParseExact("4/1(Mon) 3:07 PM", "M/d(ddd) h:mm tt"), DateTime(2024, 4, 1, 15, 7, 0));
    // These tests have no fixture to restore the clock, and a frozen time would carry over into
    // later tests.
    Clock::Reset();
}

TEST(DateTime, TryParseAcceptsTheUsualForms) {
    ScopedTimeZone zone(JAPAN);
    // Text with Z or an offset is converted to local time: 07:07:09 +0100 is 06:07:09 UTC, or
    // 15:07:09 in Japan. The last row looks valid, but nine hours before the start of year 1 is
    // out of range. Slashed dates may start with the year or with the month, but separators can't
    // be mixed, and an hour needs its minutes.
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    } cases[] = {
        {"2024-04-01 15:07:09", DateTime(2024, 4, 1, 15, 7, 9)},
        {"2024/04/01 15:07:09", DateTime(2024, 4, 1, 15, 7, 9)},
        {"2024-04-01", DateTime(2024, 4, 1)},
        {"2024/4/1 9:05", DateTime(2024, 4, 1, 9, 5, 0)},
        {"2024.4.1", DateTime(2024, 4, 1)},
        {"  2024-04-01   15:07 ", DateTime(2024, 4, 1, 15, 7, 0)},
        {"2024-04-01T15:07:09.1234567", DateTime(2024, 4, 1, 15, 7, 9).AddTicks(1'234'567)},
        {"2024-04-01 15:07:09.5", DateTime(2024, 4, 1, 15, 7, 9, 500)},
        {"04/01/2024 15:07:09", DateTime(2024, 4, 1, 15, 7, 9)},
        {"4/1/2024", DateTime(2024, 4, 1)},
        {"2024年4月1日", DateTime(2024, 4, 1)},
        {"2024年4月1日 15:07", DateTime(2024, 4, 1, 15, 7, 0)},
        {"2024-04-01T06:07:09Z", DateTime(2024, 4, 1, 15, 7, 9)},
        {"2024-04-01T15:07:09+09:00", DateTime(2024, 4, 1, 15, 7, 9)},
        {"2024-04-01 07:07:09 +0100", DateTime(2024, 4, 1, 15, 7, 9)},
        {"", std::nullopt},
        {"hello", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-02-30", std::nullopt},
        {"2024-04-01 25:00", std::nullopt},
        {"2024-04-01 10:60", std::nullopt},
        {"2024-04-01x", std::nullopt},
        {"2024-04", std::nullopt},
        {"2024/04-01", std::nullopt},
        {"2024-04-01 15", std::nullopt},
        {"2024-04-01T", std::nullopt},
        {"2024-04-01 15:07:09 junk", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"0001-01-01T00:00:00+09:00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::TryParse(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected);
        }
    }
    // Equality ignores Kind, so the table can't show that a zone in the text makes the result
    // local.
    EXPECT_EQ(DateTime::TryParse("2024-04-01T06:07:09Z")->Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::TryParse("2024-04-01 06:07:09")->Kind(), DateTimeKind::Unspecified);
    EXPECT_THROW(DateTime::Parse("2024-02-30"), FormatException);
}

TEST(DateTime, GameTextFormsRoundTrip) {
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy/M/d H:mm:ss"}) {
        for (std::int64_t step = 0; step < 200; ++step) {
            // 7'777'777 seconds are 90 days, 29 minutes and 37 seconds, so the date and the time
            // of day both change at each step. The 200 steps reach from 2000 into 2049. The last
            // format has no leading zeros in month, day and hour, so its fields vary in width.
            DateTime value = DateTime(2000, 1, 1).AddSeconds(static_cast<double>(step) * 7'777'777);
            std::string text = value.ToString(format);
            SCOPED_TRACE(text);
            EXPECT_EQ(DateTime::ParseExact(text, format), value);
            EXPECT_EQ(DateTime::TryParse(text), value);
        }
    }
}

}  // namespace
}  // namespace Engine
