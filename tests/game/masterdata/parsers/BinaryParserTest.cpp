#include "masterdata/parsers/BinaryParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Base/Debug.h"
#include "SampleRecords.h"
#include "masterdata/parsers/BinaryUtil.h"

namespace {

using Zelvin::DTO::BinaryParser;
using Zelvin::DTO::BinaryUtil;
using Zelvin::DTO::Bytes;

constexpr std::size_t SIZE = Zelvin::DTO::RecordLayout<Sample::Binary>::SIZE;

Bytes Image(std::int32_t i) {
    Sample::Binary record;
    record.i = i;
    record.text = "row" + std::to_string(i);
    return BinaryUtil::ObjectToBytes(record);
}

Bytes Concat(const std::vector<Bytes>& parts, std::size_t tail = 0) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    all.resize(all.size() + tail, 0xAB);
    return all;
}

void Put(Bytes& bytes, std::size_t offset, std::initializer_list<std::uint8_t> values) {
    std::size_t i = offset;
    for (std::uint8_t value : values) {
        bytes[i++] = value;
    }
}

// Captures the engine log for one test.
class BinaryParserLog : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetSink([this](Engine::LogType type, std::string_view message) {
            if (type == Engine::LogType::Warning) {
                warnings.emplace_back(message);
            }
        });
    }
    void TearDown() override { Engine::Debug::Reset(); }

    std::vector<std::string> warnings;
};

TEST_F(BinaryParserLog, EmptyFileYieldsNoRecordsAndNoWarning) {
    EXPECT_TRUE(BinaryParser<Sample::Binary>().Parse(Bytes{}).empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(BinaryParserLog, WholeRecordsComeInFileOrder) {
    const auto records = BinaryParser<Sample::Binary>().Parse(Concat({Image(5), Image(3), Image(9)}));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].i, 5);
    EXPECT_EQ(records[1].i, 3);
    EXPECT_EQ(records[2].i, 9);
    EXPECT_EQ(records[2].text, "row9");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(BinaryParserLog, TrailingBytesAreIgnoredAndReportedWithTheRecordType) {
    const auto records = BinaryParser<Sample::Binary>().Parse(Concat({Image(1), Image(2)}, 5));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].i, 2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Sample.Binary"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(std::to_string(2 * SIZE + 5) + " bytes"), std::string::npos) << warnings[0];
}

TEST_F(BinaryParserLog, TrailingBytesWarningNamesTheTableWhenItHasAName) {
    BinaryParser<Sample::Binary> parser;
    parser.SetTableName("card/level");
    EXPECT_EQ(parser.Parse(Concat({Image(1)}, 3)).size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"card/level\" (Sample.Binary)"), std::string::npos) << warnings[0];
}

TEST_F(BinaryParserLog, InputShorterThanOneRecordYieldsNoRecords) {
    EXPECT_TRUE(BinaryParser<Sample::Binary>().Parse(Bytes(SIZE - 1, 0)).empty());
    EXPECT_EQ(warnings.size(), 1u);
}

TEST(BinaryParser, ReverseWritesNothing) {
    EXPECT_TRUE(BinaryParser<Sample::Binary>().Reverse({Sample::Binary{}, Sample::Binary{}}).empty());
}

TEST(BinaryUtil, SameBytesReadAsSignedAndUnsigned) {
    Bytes bytes(SIZE, 0);
    Put(bytes, 0, {0xFF, 0xFF, 0xFF, 0xFF});
    Put(bytes, 4, {0xFF, 0xFF, 0xFF, 0xFF});
    Put(bytes, 8, {0x00, 0x00, 0x80, 0x3F});
    const auto record = BinaryUtil::BytesToObject<Sample::Binary>(bytes);
    EXPECT_EQ(record.i, -1);
    EXPECT_EQ(record.u, 4294967295u);
    EXPECT_EQ(record.f, 1.0f);
}

TEST(BinaryUtil, NumbersAreLittleEndian) {
    Bytes bytes(SIZE, 0);
    Put(bytes, 0, {0x01, 0x02, 0x03, 0x84});
    Put(bytes, 4, {0x78, 0x56, 0x34, 0x12});
    Put(bytes, 8, {0x00, 0x00, 0x48, 0x41});
    const auto record = BinaryUtil::BytesToObject<Sample::Binary>(bytes);
    EXPECT_EQ(record.i, static_cast<std::int32_t>(0x84030201u));
    EXPECT_EQ(record.u, 0x12345678u);
    EXPECT_EQ(record.f, 12.5f);
}

TEST(BinaryUtil, TextFieldRules) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> field;  // the text[32] field, zero-padded
        std::string expected;
    };
    const std::string full(31, 'x');
    const Case cases[] = {
        {"stops at the first NUL", {'a', 'b', 'c', 0, 'z', 'z', 0xFF}, "abc"},
        {"all NUL reads empty", {}, ""},
        {"N-1 bytes and a NUL read whole", std::vector<std::uint8_t>(full.begin(), full.end()), full},
        {"a lone 0xFF reads empty", {'a', 0xFF, 'b'}, ""},
        {"an overlong form reads empty", {0xC0, 0x80}, ""},
        {"a surrogate reads empty", {0xED, 0xA0, 0x80}, ""},
        {"a character past U+10FFFF reads empty", {0xF4, 0x90, 0x80, 0x80}, ""},
        {"a cut character reads empty", {'a', 0xE3, 0x81}, ""},
        {"kana are kept", {0xE3, 0x81, 0x82, 0xE3, 0x81, 0x84}, "\xE3\x81\x82\xE3\x81\x84"},
        {"four-byte characters are kept", {0xF0, 0x9F, 0x8C, 0xB8}, "\xF0\x9F\x8C\xB8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes(SIZE, 0);
        std::copy(c.field.begin(), c.field.end(), bytes.begin() + 12);
        EXPECT_EQ(BinaryUtil::BytesToObject<Sample::Binary>(bytes).text, c.expected);
    }
}

TEST(BinaryUtil, TextWithoutNulStopsAtItsFieldEnd) {
    Bytes bytes(SIZE, 0);
    std::memset(bytes.data() + 44, 'q', 8);  // small: text[8] without a NUL
    bytes[52] = 'w';                         // first byte of the next field
    const auto record = BinaryUtil::BytesToObject<Sample::Binary>(bytes);
    EXPECT_EQ(record.small, "qqqqqqqq");
    EXPECT_EQ(record.wide, "w");
}

TEST(BinaryUtil, ReadsOnlyTheFirstRecordOfALongerInput) {
    Bytes bytes = Concat({Image(7), Image(8)});
    EXPECT_EQ(BinaryUtil::BytesToObject<Sample::Binary>(bytes).i, 7);
}

TEST(BinaryUtil, ShortInputIsRejected) {
    const Bytes bytes(SIZE - 1, 0);
    EXPECT_THROW(BinaryUtil::BytesToObject<Sample::Binary>(bytes), std::invalid_argument);
}

TEST(BinaryUtil, ObjectToBytesWritesTheFileLayout) {
    Sample::Binary record{.i = -2, .u = 0x80000001u, .f = -0.5f, .text = "abc", .small = "", .wide = "w"};
    const Bytes bytes = BinaryUtil::ObjectToBytes(record);
    Bytes expected(SIZE, 0);
    Put(expected, 0, {0xFE, 0xFF, 0xFF, 0xFF});
    Put(expected, 4, {0x01, 0x00, 0x00, 0x80});
    Put(expected, 8, {0x00, 0x00, 0x00, 0xBF});
    Put(expected, 12, {'a', 'b', 'c'});
    Put(expected, 52, {'w'});
    EXPECT_EQ(bytes, expected);
}

TEST(BinaryUtil, LongTextIsCutAfterTheLastWholeCharacter) {
    std::string kana;
    for (int i = 0; i < 30; ++i) {
        kana += "\xE3\x81\x82";  // 30 kana, 90 bytes
    }
    Sample::Binary record;
    record.wide = kana;
    record.small = "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82";  // 9 bytes into text[8]: two kana fit
    const Bytes bytes = BinaryUtil::ObjectToBytes(record);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 52), 63), kana.substr(0, 63));
    EXPECT_EQ(bytes[52 + 63], 0);
    const auto back = BinaryUtil::BytesToObject<Sample::Binary>(bytes);
    EXPECT_EQ(back.wide, kana.substr(0, 63));
    EXPECT_EQ(back.small, "\xE3\x81\x82\xE3\x81\x82");
    EXPECT_EQ(bytes[44 + 6], 0);
}

TEST(BinaryUtil, TextIsCutAtItsFirstNul) {
    Sample::Binary record;
    record.text = std::string("ab\0cd", 5);
    const Bytes bytes = BinaryUtil::ObjectToBytes(record);
    EXPECT_EQ(bytes[12], 'a');
    EXPECT_EQ(bytes[13], 'b');
    EXPECT_EQ(bytes[14], 0);
    EXPECT_EQ(bytes[15], 0);
}

TEST(BinaryUtil, RoundTripKeepsEveryField) {
    const Sample::Binary record{
        .i = -123456, .u = 4000000000u, .f = 3.25f, .text = "テキスト", .small = "1234567", .wide = "wide"};
    EXPECT_EQ(BinaryUtil::BytesToObject<Sample::Binary>(BinaryUtil::ObjectToBytes(record)), record);
}

}  // namespace
