#include "masterdata/parsers/CSVParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleRecords.h"
#include "masterdata/parsers/ParseFailedException.h"

namespace {

using Zelvin::DTO::CSVParser;
using Zelvin::DTO::ParseFailedException;

std::vector<Sample::Row> Parse(const std::string& text) {
    return CSVParser<Sample::Row>().Parse(text);
}

// The message of the ParseFailedException that parsing `text` raises.
std::string FailureOf(const std::string& text) {
    try {
        Parse(text);
    } catch (const ParseFailedException& error) {
        return error.what();
    }
    ADD_FAILURE() << "no ParseFailedException for: " << text;
    return {};
}

TEST(CSVParser, EmptyTextFails) {
    EXPECT_EQ(FailureOf(""), "text is Failed!! : ");
}

TEST(CSVParser, TextsWithoutDataLinesYieldNoRecords) {
    EXPECT_TRUE(Parse("\r\n").empty());
    EXPECT_TRUE(Parse("\n\n").empty());
    EXPECT_TRUE(Parse("id,name").empty());
    EXPECT_TRUE(Parse("\n\nid,name\n\n").empty());
}

TEST(CSVParser, AnyLineBreakEndsALineAndEmptyLinesAreDropped) {
    const auto rows = Parse("id,name\r\n1,a\r\n\n2,b\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Sample::Row{.id = 1, .name = "a"}));
    EXPECT_EQ(rows[1], (Sample::Row{.id = 2, .name = "b"}));
    EXPECT_EQ(Parse("id,name\r1,a\r2,b"), rows);
}

TEST(CSVParser, ValueCountMustMatchTheHeader) {
    EXPECT_EQ(FailureOf("id,name\n1,a,b"), "Vals Length Error : key = 2 vals =  3");
    EXPECT_EQ(FailureOf("id,name\n1"), "Vals Length Error : key = 2 vals =  1");
    // Quotes are ordinary characters, so a quoted comma still splits.
    EXPECT_EQ(FailureOf("id,name,count,rate,big\n1,\"a,b\",2,3,4"), "Vals Length Error : key = 5 vals =  6");
    // A line of blanks is a line, not an empty one.
    EXPECT_EQ(FailureOf("id,name\n1,a\n   \n2,b"), "Vals Length Error : key = 2 vals =  1");
}

TEST(CSVParser, FirstBadLineEndsTheParse) {
    EXPECT_EQ(FailureOf("id,name\n1,a\n2\n3,c"), "Vals Length Error : key = 2 vals =  1");
}

TEST(CSVParser, FailureIsAParseFailedExceptionAndAStandardError) {
    EXPECT_THROW(Parse("id,name\n1,a,b"), ParseFailedException);
    EXPECT_THROW(Parse("id,name\n1,a,b"), std::runtime_error);
}

TEST(CSVParser, EveryValueCountsAlsoAnEmptyOne) {
    const auto rows = Parse("id,name\n1,");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Sample::Row{.id = 1, .name = ""}));
    ASSERT_EQ(Parse(",\n,").size(), 1u);
}

TEST(CSVParser, TheHeaderDecidesWhichValueGoesWhere) {
    EXPECT_EQ(Parse("name,id\nx,5"), (std::vector<Sample::Row>{{.id = 5, .name = "x"}}));
    // Unknown columns are ignored; unnamed fields keep their initial values.
    EXPECT_EQ(Parse("id,extra\n5,x"), (std::vector<Sample::Row>{{.id = 5}}));
    // Names match exactly: a blank or another case names no field.
    EXPECT_EQ(Parse("id, name,Count\n5,x,3"), (std::vector<Sample::Row>{{.id = 5}}));
    // A field named twice takes the later column.
    EXPECT_EQ(Parse("id,name,id\n1,x,2"), (std::vector<Sample::Row>{{.id = 2, .name = "x"}}));
}

TEST(CSVParser, TextValuesKeepBlanksAndQuotes) {
    const auto rows = Parse("id,name\n1, \"a b\"\t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, " \"a b\"\t");
}

TEST(CSVParser, NumberConversion) {
    struct Case {
        const char* cell;
        std::int32_t id;
        std::uint32_t count;
        float rate;
        std::int64_t big;
    };
    const Case cases[] = {
        {"7", 7, 7, 7.0f, 7},
        {" 7 ", 7, 7, 7.0f, 7},
        {"\t+7", 7, 7, 7.0f, 7},
        {"", 0, 0, 0.0f, 0},
        {"abc", 0, 0, 0.0f, 0},
        {"1.5", 0, 0, 1.5f, 0},
        {"-3", -3, 0, -3.0f, -3},
        {"2147483647", 2147483647, 2147483647u, 2147483647.0f, 2147483647},
        {"2147483648", 0, 2147483648u, 2147483648.0f, 2147483648},
        {"-2147483648", -2147483647 - 1, 0, -2147483648.0f, -2147483648},
        {"-2147483649", 0, 0, -2147483649.0f, -2147483649},
        {"4294967296", 0, 0, 4294967296.0f, 4294967296},
        {"9223372036854775808", 0, 0, 9223372036854775808.0f, 0},
        {"+-1", 0, 0, 0.0f, 0},
        {"1 2", 0, 0, 0.0f, 0},
        {"0x10", 0, 0, 0.0f, 0},
        {" -2.5e1 ", 0, 0, -25.0f, 0},
        {".5", 0, 0, 0.5f, 0},
        {"inf", 0, 0, 0.0f, 0},
        {"nan", 0, 0, 0.0f, 0},
        {"1e50", 0, 0, 0.0f, 0},
        {"1,000", 0, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const std::string cell = c.cell;
        if (cell.find(',') != std::string::npos) {
            EXPECT_EQ(FailureOf("id,count,rate,big\n" + cell + "," + cell + "," + cell + "," + cell),
                      "Vals Length Error : key = 4 vals =  8");
            continue;
        }
        const auto rows = Parse("id,count,rate,big\n" + cell + "," + cell + "," + cell + "," + cell);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].id, c.id);
        EXPECT_EQ(rows[0].count, c.count);
        EXPECT_EQ(rows[0].rate, c.rate);
        EXPECT_EQ(rows[0].big, c.big);
    }
}

TEST(CSVParser, ReverseWritesTheHeaderAndOneLinePerRecord) {
    const std::vector<Sample::Row> rows{{.id = 1, .name = "a", .count = 2, .rate = 0.5f, .big = -3},
                                        {.id = 2, .name = "b"}};
    EXPECT_EQ(CSVParser<Sample::Row>().Reverse(rows), "id,name,count,rate,big\n1,a,2,0.5,-3\n2,b,0,0,0");
    EXPECT_EQ(CSVParser<Sample::Row>().Reverse({}), "id,name,count,rate,big");
}

TEST(CSVParser, ReverseThenParseGivesTheRecordsBack) {
    const std::vector<Sample::Row> rows{
        {.id = -1, .name = "名前", .count = 4000000000u, .rate = 0.1f, .big = 1LL << 40},
        {.id = 0, .name = "", .count = 0, .rate = -1e-7f, .big = 0}};
    CSVParser<Sample::Row> parser;
    EXPECT_EQ(parser.Parse(parser.Reverse(rows)), rows);
}

}  // namespace
