/*
 * Pins the HMAC, Base64 and random-byte functions of Engine::Crypto to fixed answers or to
 * properties that must hold. Strings go in through AsBytes, and digests come back as bytes that
 * Hex turns into text, so a mismatch prints readably.
 */
#include "Crypto/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine::Crypto;

// High half first, with zeros kept: 0x0b becomes 0b.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out.push_back(DIGITS[b >> 4]);
        out.push_back(DIGITS[b & 15]);
    }
    return out;
}

std::string Repeat(unsigned char byte, std::size_t count) {
    return std::string(count, static_cast<char>(byte));
}

TEST(Crypto, HmacMatchesTheKnownAnswers) {
    struct Case {
        const char* name;
        std::string key;
        std::string data;
        const char* sha1;
        const char* sha256;  // nullptr where the case only has a SHA-1 answer
    };
    const Case cases[] = {
        {"short key", Repeat(0x0b, 20), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"key shorter than the digest", "Jefe", "what do ya want for nothing?",
         "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"binary data", Repeat(0xaa, 20), Repeat(0xdd, 50), "125d7342b9ac11cd91a39af48aa17b4f63f175d3",
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"key longer than a block", Repeat(0xaa, 80),
         "Test Using Larger Than Block-Size Key - Hash Key First", "aa4ae5e15272d00e95705637ce8a3b55ed402112",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(HmacSha1(AsBytes(c.key), AsBytes(c.data))), c.sha1);
        // Comparing a std::string with a null pointer is undefined, so a case without this answer
        // is skipped.
        if (c.sha256) {
            EXPECT_EQ(Hex(HmacSha256(AsBytes(c.key), AsBytes(c.data))), c.sha256);
        }
    }
}

TEST(Crypto, HmacTakesEmptyKeyAndData) {
    EXPECT_EQ(Hex(HmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Crypto, Base64RoundTripsTheKnownAnswers) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    // A left-over byte gives two characters and two pads: foob is Zm9v for foo plus Yg== for b.
    // The last case splits into the 6-bit values 62, 63, 62, 63, hence + and / in turn.
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        // Both characters beyond the letters and digits.
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64Encode(AsBytes(c.bytes)), c.text);
        auto decoded = Base64Decode(c.text);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.bytes);
    }
}

TEST(Crypto, Base64DecodeRefusesWhatIsNotStandardBase64) {
    // Bad padding, data after padding, blanks and the URL-safe - and _ are refused, not skipped or
    // repaired.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zg=a", "Zm9v Yg==", "Zm9-", "Zg==Zg==", "Zm_v"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64Decode(text).has_value());
    }
}

TEST(Crypto, RandomBytesAreFreshEachCall) {
    auto a = RandomBytes(32);
    auto b = RandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    // Chance alone would make 32 random bytes repeat once in 2^256 tries.
    EXPECT_NE(*a, *b);
    // A request for nothing succeeds with a value; it is not a failure.
    EXPECT_TRUE(RandomBytes(0).has_value());
}

}  // namespace
