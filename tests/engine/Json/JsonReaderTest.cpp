/*
 * Holds JsonReader to the behaviour of the JSON library it stands in front of: the same values
 * with the same types for good texts, the same error message for bad ones. ParseFast answers empty
 * when it declines a text, and Parse still has to give the library's result then. The last test
 * adds a limit on nesting that applies to both ways of reading.
 */
#include "Json/JsonReader.h"

#include <gtest/gtest.h>

#include "Json/JsonUtility.h"

#include <string>
#include <string_view>

namespace Engine {
namespace {

// Equal values of equal types all the way down (the library's == calls 1 and 1u equal).
void ExpectSame(const Json& actual, const Json& expected, const std::string& path = "$") {
    // A failed ASSERT leaves only this call, so sibling values are still compared; path tells
    // where in the document the difference lies.
    ASSERT_EQ(actual.type(), expected.type()) << path;
    if (expected.is_object()) {
        ASSERT_EQ(actual.size(), expected.size()) << path;
        auto a = actual.begin();
        // Walks both objects in step, so the order of keys has to match too. The size check above
        // keeps a from running past its end.
        for (auto e = expected.begin(); e != expected.end(); ++e, ++a) {
            ASSERT_EQ(a.key(), e.key()) << path;
            ExpectSame(a.value(), e.value(), path + "." + e.key());
        }
    } else if (expected.is_array()) {
        ASSERT_EQ(actual.size(), expected.size()) << path;
        for (size_t i = 0; i < expected.size(); ++i)
            ExpectSame(actual[i], expected[i], path + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(actual, expected) << path;
    }
}

TEST(JsonReader, ReadsWhatTheLibraryReadsWithTheSameTypes) {
    struct Case {
        std::string_view name;
        std::string text;
        bool fast;  // read whole by the fast reader, else left to the library
    };
    const Case cases[] = {
        {"envelope", R"({"r":0,"t":"2024-01-02 03:04:05","ed":"","d":"QUJD+/=="})", true},
        {"order of keys", R"({"z":1,"a":2,"m":{"y":[],"b":{}}})", true},
        {"numbers", R"([0,-0,7,-7,18446744073709551615,-9223372036854775808,1.5,-2.5e-3,1E+2,0.1])", true},
        {"literals and blanks", " \t\r\n[ true , false , null ,\"\" ] \n", true},
        {"escapes", R"(["a\"b\\c\/d\b\f\n\r\t"])", true},
        {"japanese and emoji", "{\"名前\":\"ユーザー😀\"}", true},
        {"a bare value", "42", true},
        {"unicode escape", R"(["\u3042\ud83d\ude00"])", false},
        {"repeated key", R"({"a":1,"a":2})", false},
        {"too large for 64 bits", "[18446744073709551616,-9223372036854775809]", false},
        {"byte-order mark", "\xEF\xBB\xBF{\"a\":1}", false},
        {"nesting at the bound", std::string(256, '[') + std::string(256, ']'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const Json expected = Json::parse(c.text);
        EXPECT_EQ(JsonReader::ParseFast(c.text).has_value(), c.fast);
        ExpectSame(JsonReader::Parse(c.text), expected);
    }
}

TEST(JsonReader, RefusesWhatTheLibraryRefusesWithItsError) {
    const std::string_view bad[] = {
        "",      "   ",    "{",        "[1,]",     "{\"a\" 1}",    "{\"a\":1,}",
        "[01]",  "[1.]",   "[.5]",     "[1e]",     "[-]",          "tru",
        "nul",   "[1] x",  "\"a\tb\"", "\"\xFF\"", "\"\xE3\x81\"", "[\"\\x\"]",
        "1e400", "[\"abc", "{'a':1}",
    };
    for (std::string_view text : bad) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(JsonReader::ParseFast(text).has_value());
        std::string expected;
        try {
            const Json parsed = Json::parse(text);
            ADD_FAILURE() << "the library took it: " << parsed.dump();
        } catch (const Json::exception& e) {
            expected = e.what();
        }
        // Still empty if the library threw nothing, so the test stops here instead of comparing
        // against no message.
        ASSERT_FALSE(expected.empty());
        try {
            const Json parsed = JsonReader::Parse(text);
            ADD_FAILURE() << "no error: " << parsed.dump();
        } catch (const Json::exception& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
}

// Wraps inner in depth levels: Nested(2, '{', "1") gives {"k":{"k":1}}.
std::string Nested(int depth, char open, const std::string& inner) {
    const std::string prefix = open == '[' ? "[" : "{\"k\":";
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += prefix;
    text += inner;
    text.append(static_cast<std::size_t>(depth), open == '[' ? ']' : '}');
    return text;
}

// Writing or comparing a document recurses once per level, so a reader of outside text refuses
// one nested past the bound, whichever way it is read; brackets inside strings do not count.
TEST(JsonReader, DocumentsNestedPastTheBoundAreRefusedWithTheReason) {
    const std::string deepText = std::string(1000, '[');
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    const Case cases[] = {
        {"arrays of 1,000 levels", Nested(1000, '[', "1"), true},
        {"objects of 1,000 levels", Nested(1000, '{', "1"), true},
        {"one level past the bound", Nested(JsonReader::MAX_DEPTH + 1, '[', "\"\\u0041\""), true},
        {"the bound itself", Nested(JsonReader::MAX_DEPTH, '[', "\"\\u0041\""), false},
        {"brackets in a string", "[\"" + deepText + "\\\"" + deepText + "\"]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonReader::NestsTooDeep(c.text), c.refused);
        // Here refusal is a discarded value, while JsonReader::Parse throws and JsonUtility::Parse
        // returns an error.
        EXPECT_EQ(JsonReader::ParseOrDiscard(c.text).is_discarded(), c.refused);
        auto parsed = JsonUtility::Parse(c.text);
        ASSERT_EQ(parsed.Ok(), !c.refused);
        if (c.refused) {
            EXPECT_EQ(parsed.GetError().Code<JsonError>(), JsonError::Malformed);
            EXPECT_NE(parsed.GetError().message.find("nesting deeper than 256 levels"), std::string::npos)
                << parsed.GetError().message;
            EXPECT_THROW((void)JsonReader::Parse(c.text), Json::parse_error);
        } else {
            EXPECT_EQ(parsed.Value().dump(), Json::parse(c.text).dump());
        }
    }
}

}  // namespace
}  // namespace Engine
