#include "Text/Uri.h"

#include <gtest/gtest.h>

using Engine::Uri;

TEST(Uri, EscapesEverythingButTheUnreservedSet) {
    struct Case {
        std::string text;
        const char* escaped;
    } cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b+c", "a%20b%2Bc"},
        {"key=value&next=/path?x#frag", "key%3Dvalue%26next%3D%2Fpath%3Fx%23frag"},
        {"100%", "100%25"},
        {"恋", "%E6%81%8B"},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
        {"\u00a0", "%C2%A0"},            // the no-break space of posted texts
        {"a/b=c==", "a%2Fb%3Dc%3D%3D"},  // Base64 padding and slash
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(Uri::EscapeDataString(c.text), c.escaped);
        EXPECT_EQ(Uri::UnescapeDataString(c.escaped), c.text);
    }
}

TEST(Uri, UnescapeKeepsWhatIsNotAnEscape) {
    struct Case {
        const char* escaped;
        const char* text;
    } cases[] = {
        {"%e6%81%8b", "恋"},     // lower-case hex
        {"a+b", "a+b"},          // '+' is not a space outside form bodies
        {"%", "%"},              // truncated
        {"%4", "%4"},            // truncated
        {"%G1x", "%G1x"},        // not hex
        {"%%41", "%A"},          // the first '%' is literal, the second an escape
        {"50%25off", "50%off"},  // no double decoding
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(Uri::UnescapeDataString(c.escaped), c.text);
    }
}

TEST(Uri, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::string escaped = Uri::EscapeDataString(all);
    EXPECT_EQ(
        escaped.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
        std::string::npos);
    EXPECT_EQ(Uri::UnescapeDataString(escaped), all);
}
