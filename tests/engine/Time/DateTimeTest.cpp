/*
 * Tests DateTime as a count of ticks since 1 January of year 1: splitting into calendar fields,
 * rebuilding, arithmetic and conversion to Unix time and between zones. A tick is 100 nanoseconds.
 * Arithmetic that leaves the years 1 to 9999 throws, whereas zone conversions clamp at the ends.
 * Results that depend on the zone are computed under a ScopedTimeZone, so the machine's own
 * setting does not matter.
 */
#include "Time/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ScopedTimeZone.h"

namespace Engine {
namespace {

TEST(DateTime, KnownDatesHaveTheirTicksAndParts) {
    // 29 February 2000 comes 31 + 28 = 59 days after 1 January, so it is day 60 of the year. 1
    // April 2024 is day 31 + 29 + 31 + 1 = 92. MAX_TICKS is the last tick of year 9999, so adding
    // one and taking off a day gives the start of its last day.
    struct Case {
        int year, month, day;
        std::int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, DateTime::UNIX_EPOCH_TICKS, DayOfWeek::Thursday, 1},
        {2000, 1, 1, 630'822'816'000'000'000, DayOfWeek::Saturday, 1},
        {2000, 2, 29, 630'822'816'000'000'000 + 59 * TimeSpan::TicksPerDay, DayOfWeek::Tuesday, 60},
        {2024, 4, 1, 638'475'264'000'000'000, DayOfWeek::Monday, 92},
        {2023, 12, 31, 638'395'776'000'000'000, DayOfWeek::Sunday, 365},
        {9999, 12, 31, DateTime::MAX_TICKS + 1 - TimeSpan::TicksPerDay, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
        DateTime value(c.year, c.month, c.day);
        EXPECT_EQ(value.Ticks(), c.ticks);
        EXPECT_EQ(value.Year(), c.year);
        EXPECT_EQ(value.Month(), c.month);
        EXPECT_EQ(value.Day(), c.day);
        EXPECT_EQ(value.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(value.DayOfYear(), c.dayOfYear);
    }
    DateTime t(2023, 12, 31, 23, 59, 58, 999);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 999);
    EXPECT_EQ(t.Date(), DateTime(2023, 12, 31));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 23, 59, 58, 999));
    EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue.Millisecond(), 999);
}

TEST(DateTime, EveryDaySplitsAndRebuildsToTheSameTicks) {
    // A stride coprime to the 400-year cycle visits every position in it.
    for (std::int64_t day = 0; day <= 3'652'058; day += 997) {
        DateTime value(day * TimeSpan::TicksPerDay);
        int y, m, d;
        value.GetDate(y, m, d);
        // TryCreate reports an impossible date as an empty optional, so a wrong split fails at the
        // assertion below instead of throwing.
        auto rebuilt = DateTime::TryCreate(y, m, d);
        ASSERT_TRUE(rebuilt.has_value()) << day;
        ASSERT_EQ(rebuilt->Ticks(), value.Ticks()) << y << "-" << m << "-" << d;
    }
}

TEST(DateTime, CalendarRulesRejectDaysThatDoNotExist) {
    // Years divisible by 100 are leap years only if 400 divides them too: 1900 has no 29 February,
    // 2000 has one. The hour runs from 0 to 23, so 24 is refused and not carried into the next
    // day.
    struct Case {
        int year, month, day, hour;
        bool valid;
    } cases[] = {
        {2024, 2, 29, 0, true},  {2023, 2, 29, 0, false}, {1900, 2, 29, 0, false}, {2000, 2, 29, 0, true},
        {2024, 4, 31, 0, false}, {2024, 4, 30, 23, true}, {2024, 1, 1, 24, false}, {0, 1, 1, 0, false},
        {10000, 1, 1, 0, false}, {2024, 13, 1, 0, false}, {2024, 0, 1, 0, false},  {2024, 1, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour);
        EXPECT_EQ(DateTime::TryCreate(c.year, c.month, c.day, c.hour).has_value(), c.valid);
    }
    // The constructor throws for the same kind of date that TryCreate answers with an empty
    // optional.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 11), 30);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
    EXPECT_TRUE(DateTime::IsLeapYear(2400));
    EXPECT_FALSE(DateTime::IsLeapYear(2200));
}

TEST(DateTime, AddMonthsClampsTheDayAndKeepsTheTime) {
    // The month is moved first, then the day is cut to the length of the new month: 31 January
    // 2024 plus one month is 29 February. Going back 13 months from January 2023 passes two year
    // ends: twelve reach January 2022, one more December 2021.
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    } cases[] = {
        {DateTime(2024, 1, 31, 10, 0, 0), 1, DateTime(2024, 2, 29, 10, 0, 0)},
        {DateTime(2023, 3, 31), -1, DateTime(2023, 2, 28)},
        {DateTime(2023, 12, 15), 1, DateTime(2024, 1, 15)},
        {DateTime(2023, 1, 15), -13, DateTime(2021, 12, 15)},
        {DateTime(2023, 1, 15), -12, DateTime(2022, 1, 15)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.months);
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected);
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_THROW((void)DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST(DateTime, ArithmeticWithSpansAndDifferences) {
    DateTime start(2024, 3, 10, 23, 30, 0);
    EXPECT_EQ(start.AddMinutes(45), DateTime(2024, 3, 11, 0, 15, 0));
    EXPECT_EQ(start.AddHours(-24), DateTime(2024, 3, 9, 23, 30, 0));
    EXPECT_EQ(start.AddDays(-1.5), DateTime(2024, 3, 9, 11, 30, 0));
    // 0.3 has no exact binary form, yet the result must be exactly 3'000'000 ticks.
    EXPECT_EQ(start.AddSeconds(0.3).Ticks() - start.Ticks(), 3'000'000);
    EXPECT_EQ(start.AddMilliseconds(1.5).Ticks() - start.Ticks(), 15'000);
    EXPECT_EQ(start + TimeSpan(1, 0, 0, 0), DateTime(2024, 3, 11, 23, 30, 0));
    // With three arguments TimeSpan starts at hours, with four at days, so this span is 30 minutes
    // and the one above a full day.
    EXPECT_EQ(start - TimeSpan(0, 30, 0), DateTime(2024, 3, 10, 23, 0, 0));
    TimeSpan diff = DateTime(2024, 3, 12) - start;
    EXPECT_EQ(diff, TimeSpan(1, 0, 30, 0));
    EXPECT_EQ((start - DateTime(2024, 3, 12)).TotalMinutes(), -(24 * 60 + 30));
    EXPECT_LT(start, DateTime(2024, 3, 11));
    // Kind does not take part in comparisons, as with .NET.
    EXPECT_EQ(DateTime::SpecifyKind(start, DateTimeKind::Utc), start);
}

TEST(DateTime, ArithmeticPastTheRangeThrows) {
    EXPECT_THROW((void)DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddSeconds(-1), std::out_of_range);
    // 1e300 days is far beyond a 64-bit tick count. Converting such a double to an integer is
    // undefined in C++, so the range has to be checked before the conversion.
    EXPECT_THROW((void)DateTime::MinValue.AddDays(1e300), std::out_of_range);
    EXPECT_THROW((void)(DateTime::MinValue - TimeSpan::MinValue), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_EQ(DateTime::MaxValue.AddTicks(-DateTime::MAX_TICKS), DateTime::MinValue);
}

TEST(DateTime, UnixSecondsConvertThroughTheProcessTimeZone) {
    ScopedTimeZone zone(JAPAN);
    DateTime local = DateTime::FromUnixSeconds(0);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(1970, 1, 1, 9, 0, 0));
    EXPECT_EQ(DateTime::FromUnixSeconds(0, DateTimeKind::Utc), DateTime(1970, 1, 1));
    // This second is 22:13:20 UTC on 14 November. Nine hours more carry it to 07:13:20 on the
    // 15th.
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000), DateTime(2023, 11, 15, 7, 13, 20));
    EXPECT_EQ(DateTime(2023, 11, 15, 7, 13, 20).ToUnixSeconds(), 1'700'000'000);
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc).ToUnixSeconds(), 1'700'000'000);
    // The moment is half a second before the epoch. Seconds round down, so -0.5 becomes -1;
    // cutting off the fraction would give 0.
    EXPECT_EQ(DateTime(1970, 1, 1, 8, 59, 59, 500).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime(1970, 1, 1, 9, 0, 0, 1).ToUnixMilliseconds(), 1);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1, DateTimeKind::Utc), DateTime(1969, 12, 31, 23, 59, 59, 999));
    // This is the first second of year 10000 in UTC, just past the range.
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
}

TEST(DateTime, LocalConversionsFollowDaylightSavingRules) {
    ScopedTimeZone zone(CENTRAL_EUROPE);
    DateTime summerUtc(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc);
    DateTime winterUtc(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(summerUtc.ToLocalTime(), DateTime(2024, 7, 1, 14, 0, 0));
    EXPECT_EQ(winterUtc.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
    // A DateTime without a Kind is taken as local time, so the result is two hours earlier in
    // summer.
    EXPECT_EQ(DateTime(2024, 7, 1, 14, 0, 0).ToUniversalTime(), summerUtc);
    EXPECT_EQ(DateTime(2024, 1, 15, 13, 0, 0, DateTimeKind::Local).ToUniversalTime(), winterUtc);
    // Just after the spring change, the offset is the summer one.
    EXPECT_EQ(DateTime(2024, 3, 31, 3, 30, 0).ToUniversalTime(), DateTime(2024, 3, 31, 1, 30, 0));
    // Round trip across the year.
    for (int day = 0; day < 366; day += 5) {
        // The hour changes with the day to vary the samples. Day 300 is 27 October, when summer
        // time ends, and 300 % 24 puts it at 12:00 UTC. That is clear of the repeated hour, in
        // which one local time stands for two moments and could not convert back reliably.
        DateTime utc = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddDays(day).AddHours(day % 24);
        EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc) << day;
    }
    // The extremes clamp instead of leaving the range.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    // The zone is ahead of UTC, so the exact result would lie before year 1.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
}

}  // namespace
}  // namespace Engine
