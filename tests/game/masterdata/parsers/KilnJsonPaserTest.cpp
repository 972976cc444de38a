#include "masterdata/parsers/KilnJsonPaser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/parsers/ParseFailedException.h"

namespace Sample {

struct Post {
    int userId = 0;
    std::string name{};
    std::vector<int> ids{};

    bool operator==(const Post&) const = default;
};
ENGINE_JSON_RECORD(Post, userId, name, ids)

}  // namespace Sample

namespace {

using Zelvin::DTO::KilnJsonPaser;

TEST(KilnJsonPaser, ParseIgnoresWhiteSpaceAroundTheText) {
    const Sample::Post expected{.userId = 3, .name = "名前", .ids = {1, 2}};
    const std::string bare = R"({"userId":3,"name":"名前","ids":[1,2]})";
    KilnJsonPaser<Sample::Post> parser;
    EXPECT_EQ(parser.Parse(bare), expected);
    EXPECT_EQ(parser.Parse(" \r\n\t" + bare + "\n  "), expected);
    // Unicode blanks too: a no-break space and an ideographic space.
    EXPECT_EQ(parser.Parse("\xC2\xA0" + bare + "\xE3\x80\x80"), expected);
}

TEST(KilnJsonPaser, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    EXPECT_EQ(KilnJsonPaser<Sample::Post>().Parse(R"({"name":"x","other":1})"), (Sample::Post{.name = "x"}));
}

TEST(KilnJsonPaser, ReverseWritesCompactJsonInFieldOrder) {
    const Sample::Post post{.userId = 3, .name = "a b", .ids = {1}};
    EXPECT_EQ(KilnJsonPaser<Sample::Post>().Reverse(post), R"({"userId":3,"name":"a b","ids":[1]})");
}

TEST(KilnJsonPaser, MalformedTextReachesTheCallerAsTheReadersError) {
    EXPECT_THROW(KilnJsonPaser<Sample::Post>().Parse("{\"userId\":"), nlohmann::json::parse_error);
    EXPECT_THROW(KilnJsonPaser<Sample::Post>().Parse("   "), nlohmann::json::parse_error);
}

TEST(KilnJsonPaser, WhiteSpaceTrimStopsAtOtherCharacters) {
    using Zelvin::DTO::Detail::TrimUnicodeWhiteSpace;
    EXPECT_EQ(TrimUnicodeWhiteSpace("  a b  "), "a b");
    EXPECT_EQ(TrimUnicodeWhiteSpace("\xE3\x80\x80\xE3\x81\x82\xE3\x80\x80"), "\xE3\x81\x82");
    EXPECT_EQ(TrimUnicodeWhiteSpace("\xE3\x80\x81"), "\xE3\x80\x81");  // an ideographic comma stays
    EXPECT_EQ(TrimUnicodeWhiteSpace(" \xC2\xA0 "), "");
}

TEST(ParseFailedException, KeepsItsMessageAndInnerError) {
    using Zelvin::DTO::ParseFailedException;
    EXPECT_STREQ(ParseFailedException("bad").what(), "bad");
    EXPECT_FALSE(ParseFailedException("bad").InnerException());
    const ParseFailedException outer("outer", std::make_exception_ptr(std::out_of_range("inner")));
    try {
        std::rethrow_exception(outer.InnerException());
    } catch (const std::out_of_range& inner) {
        EXPECT_STREQ(inner.what(), "inner");
    }
    EXPECT_STRNE(ParseFailedException().what(), "");
}

}  // namespace
