/*
 * Checks Guid's random creation, its text forms and its parser. The parser is tested against the
 * formatter, with each written form read back, and against texts that miss a valid form by one
 * detail.
 */
#include "Base/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "Base/FormatException.h"

namespace Engine {
namespace {

TEST(Guid, NewGuidIsVersion4WithRfcVariantAndUnique) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        Guid guid = Guid::NewGuid();
        std::string d = guid.ToString();
        ASSERT_EQ(d.size(), 36u);
        // In the 8-4-4-4-12 form the dashes stand at 8, 13, 18 and 23. Index 14 is therefore the
        // version digit, and index 19 holds the variant, whose top bits 10 allow only 8, 9, a or
        // b.
        EXPECT_EQ(d[14], '4') << d;
        EXPECT_NE(std::string("89ab").find(d[19]), std::string::npos) << d;
        EXPECT_EQ(guid.Version(), 4);
        seen.insert(d);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, TextFormsOfOneValue) {
    // Upper and lower case are mixed on purpose: parsing accepts both, and the output is always
    // lower case.
    Guid guid = Guid::Parse("0123ABCD-4567-89ef-0123-456789ABCDEF");
    EXPECT_EQ(guid.ToString("N"), "0123abcd456789ef0123456789abcdef");
    EXPECT_EQ(guid.ToString("D"), "0123abcd-4567-89ef-0123-456789abcdef");
    EXPECT_EQ(guid.ToString(), guid.ToString("D"));
    EXPECT_EQ(guid.ToString("B"), "{0123abcd-4567-89ef-0123-456789abcdef}");
    EXPECT_EQ(guid.ToString("P"), "(0123abcd-4567-89ef-0123-456789abcdef)");
    EXPECT_THROW((void)guid.ToString("X2"), FormatException);
    // Bytes come in the order they are read in the text. A layout with a little-endian first field
    // would start with 0xCD.
    EXPECT_EQ(guid.TextOrderBytes()[0], 0x01);
    EXPECT_EQ(guid.TextOrderBytes()[15], 0xEF);
}

TEST(Guid, ParseAcceptsEveryFormItWritesAndRejectsNearMisses) {
    Guid guid = Guid::NewGuid();
    for (const char* format : {"N", "D", "B", "P"}) {
        SCOPED_TRACE(format);
        auto parsed = Guid::TryParse(guid.ToString(format));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, guid);
    }
    EXPECT_EQ(Guid::TryParse("  0123abcd456789ef0123456789abcdef\n"),
              Guid::TryParse("0123abcd-4567-89ef-0123-456789abcdef"));
    // In turn: nothing, 31 digits, a letter that is no hex digit, the right length of 36 with a
    // dash misplaced, wrong separators, a brace closed by a parenthesis, and two digits too many.
    for (const char* bad : {"", "0123abcd456789ef0123456789abcde", "0123abcd456789ef0123456789abcdeg",
                            "0123abcd-456789ef-0123-456789abcdef0", "0123abcd_4567_89ef_0123_456789abcdef",
                            "{0123abcd-4567-89ef-0123-456789abcdef)", "0123abcd456789ef0123456789abcdef00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Guid::TryParse(bad).has_value());
    }
    EXPECT_THROW(Guid::Parse("nope"), FormatException);
    EXPECT_EQ(Guid::Parse("00000000000000000000000000000000"), Guid::Empty);
}

}  // namespace
}  // namespace Engine
