/*
 * Pins the content hashes and the scramble to fixed values, so a change that would rename files or
 * make stored bundles unreadable fails here. The functions under test are called directly, with no
 * files involved.
 */
#include "content/ContentHashes.h"

#include <gtest/gtest.h>

namespace Tools {
namespace {

// Expected values computed apart from this code, with Python's hashlib and `openssl dgst -sha256`.
TEST(ContentHashes, CatalogueFileNamesAreTheHashOfTheTypeAndSuffix) {
    EXPECT_EQ(CatalogueFileName("initial"),
              "5ccdc458829acb61d605a01ae749409c75a0d001479955e73505238c03db1789");
    EXPECT_EQ(CatalogueFileName("partial"),
              "30fb59104bd02730c4dbdbff6651e7fab8909776fd787854e0696b04fcf7f6f0");
}

TEST(ContentHashes, AcceptanceHashCoversTheNameThenTheBytes) {
    std::vector<std::uint8_t> bytes(16);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(AcceptanceHash("partial/textures/card/s/100", bytes),
              "9e3ca80733c8e94e783e78d599486af46066fc0df67637ed68c584aa845fa590");
    // The name holds a three-byte UTF-8 character written as escapes, so the hash is taken over
    // its raw bytes whatever encoding the compiler assumes.
    EXPECT_EQ(AcceptanceHash("partial/story/\xe6\x81\x8b", {'a', 'b', 'c'}),
              "2a7065520c0e936fe68597990c69d3a897827d6552458609eef41ed88e2b00ae");
    // With no content the digest is that of the name alone.
    EXPECT_EQ(AcceptanceHash("initial/empty", {}),
              "2702aefc97ff47b082f727c26063aee15baf8afc66241aafca03c94c97671ae8");
    EXPECT_NE(AcceptanceHash("a", bytes), AcceptanceHash("b", bytes));
}

TEST(ContentHashes, ScrambleXorsABoundedPrefixAndUndoesItself) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> input;
        int key;
        int maxLength;
        std::vector<std::uint8_t> expected;
    };
    // In the first case 61 + 10 is 71, or 0x47, and only four bytes change. In the second 250 + 6
    // is 256, whose low byte is 0, so the key 0xfa is used. In the third -3 + 5 gives mask 2.
    const Case cases[] = {
        {"prefix of four, mask key + length",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         61,
         4,
         {0x47, 0x46, 0x45, 0x44, 4, 5, 6, 7, 8, 9}},
        {"mask byte 0 falls back to the key",
         {0, 1, 2, 3, 4, 5},
         250,
         100,
         {0xfa, 0xfb, 0xf8, 0xf9, 0xfe, 0xff}},
        {"negative key", {0, 1, 2, 3, 4}, -3, 2, {2, 3, 2, 3, 4}},
        {"zero length changes nothing", {1, 2, 3}, 61, 0, {1, 2, 3}},
        {"negative length changes nothing", {1, 2, 3}, 61, -5, {1, 2, 3}},
        {"empty", {}, 61, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = c.input;
        ScrambleBundle(bytes, c.key, c.maxLength);
        EXPECT_EQ(bytes, c.expected);
        // The second call works because the size, and with it the mask, is unchanged.
        ScrambleBundle(bytes, c.key, c.maxLength);
        EXPECT_EQ(bytes, c.input);
    }
}

}  // namespace
}  // namespace Tools
