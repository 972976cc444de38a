/*
 * Checks hashing, AES, RSA, XOR masking and Base64 against known answers, against other tools, and
 * against slower ways to the same result. Most tests are tables of cases run in a loop, with the
 * case named by SCOPED_TRACE. Small helpers convert bytes to hex and back, load fixture files, and
 * call OpenSSL directly where a test needs input or a check that CryptoUtil does not offer. Two
 * groups look at data handled in pieces, with sizes and positions chosen around the piece ends:
 * file hashing and the decryption of long texts.
 */
#include "app/storage/CryptoUtil.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StorageTestRoot.h"
#include "app/storage/Base64.h"
#include "app/storage/StorageError.h"
#include "app/storage/StringUtil.h"

using Zelvin::Bytes;
using Zelvin::Storage::StorageError;
using Zelvin::Util::Base64;
using Zelvin::Util::CryptoUtil;

namespace {

std::string Hex(const Bytes& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        // The high half comes first: 0x5f gives '5' and then 'f'.
        out += DIGITS[b >> 4];
        out += DIGITS[b & 0x0F];
    }
    return out;
}

// Reads two digits per byte: "5f0b" gives 0x5f, 0x0b. An odd last digit is dropped, and std::stoi
// throws if a pair does not begin with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    // Written as i + 1 < size() because size() - 1 would wrap around for empty input.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A missing file gives an empty string and no error, so a wrong fixture path shows only where the
// caller checks the content.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(STORAGE_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Computed with Python's hashlib.
struct HashCase {
    std::string_view text;
    std::string_view sha256;
    // Written as 128 hex digits; the literals split over several lines in the table join into one
    // string.
    std::string_view sha512;
};
// Covers no input, plain ASCII, and five characters that take 15 bytes in UTF-8, so that a hash
// over characters instead of bytes would fail.
constexpr HashCase HASH_CASES[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
     "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931b"
     "d47417a81a"
     "538327af927da3e"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d442"
     "3643ce80e2"
     "a9ac94fa54ca49f"},
    {"こんにちは", "125aeadf27b0459b8760c13a3d80912dfa8a81a68261906f60d87f4a0268646c",
     "bb2b0b573e976d4240fd775e3b0d8c8fcbd058d832fe451214db9d604dc7b3817f0b1b030d27488c96fc0e008228172acdd5e15"
     "c26f6543d5"
     "f48dc75d8d9a662"},
};

TEST(CryptoUtil, HashesMatchKnownAnswers) {
    for (const auto& c : HASH_CASES) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(CryptoUtil::Sha256(c.text), c.sha256);
        // The byte forms must agree with the text forms, so each answer is checked through both.
        EXPECT_EQ(CryptoUtil::Sha256(ToBytes(c.text)), c.sha256);
        EXPECT_EQ(Hex(CryptoUtil::Sha256ToBytes(c.text)), c.sha256);
        EXPECT_EQ(CryptoUtil::Sha512ToString(c.text), c.sha512);
        EXPECT_EQ(CryptoUtil::Sha512ToString(ToBytes(c.text)), c.sha512);
        EXPECT_EQ(Hex(CryptoUtil::Sha512ToBytes(ToBytes(c.text))), c.sha512);
    }
}

TEST(CryptoUtil, Md5MatchesTheRfc1321Suite) {
    struct Case {
        std::string_view text;
        std::string_view md5;
    };
    // The last two texts need more than one 64-byte MD5 block: 62 bytes leave no room for the nine
    // closing bytes that MD5 adds at least, and 80 bytes are over one block by themselves.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CryptoUtil::Md5(c.text), c.md5) << c.text;
}

TEST(CryptoUtil, HmacSha1MatchesKnownAnswers) {
    struct Case {
        std::string_view key, data, base64;
    };
    // Python's hmac module.
    constexpr Case CASES[] = {
        {"key", "The quick brown fox jumps over the lazy dog", "3nybhbi3iqa8ino29wqQcBydtNk="},
        {"", "", "+9sdGxiqbAgyS31ktx+3Y3BpDh0="},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(std::string(c.data));
        // The result is the raw 20-byte SHA-1 MAC; Base64 is used here only to compare it.
        const Bytes mac = CryptoUtil::HMACSHA1(ToBytes(c.key), ToBytes(c.data));
        EXPECT_EQ(mac.size(), 20u);
        EXPECT_EQ(Base64::Encode(mac), c.base64);
    }
}

// `openssl enc -aes-256-cbc` with key = SHA-256("key seed"), IV = SHA-256("iv seed")[0..16).
struct AesCase {
    std::string_view plain;
    std::string_view cipherHex;
};
// Padding always adds 1 to 16 bytes. The empty text therefore gives one block, and the texts of
// 16, 18 and 17 bytes give two. Other tests pick rows by index, so new rows belong at the end.
constexpr AesCase AES_CASES[] = {
    {"", "0105ef3e3b8bef7c0f85cd539fdd5c39"},
    {"0123456789abcdef", "23b658d4f95cdbea2d6b49d87bf323afb62a98c91d361177bff946299cae0b38"},
    {"セーブデータ", "529fc7a894d01cc85cc4666aa0023310ad0e044e68dc653952d432518f1245e0"},
    {R"({"playerID":"p1"})", "8502d0cb8c10063cd6a610a1a659ead84dbc5e2628816ed48b2a86cb1d0aed76"},
};

TEST(CryptoUtil, AesWithSeedsMatchesKnownAnswersAndRoundTrips) {
    for (const auto& c : AES_CASES) {
        SCOPED_TRACE(std::string(c.plain));
        // The IV seed comes before the key seed. Both are strings, so swapping them would still
        // compile and give other bytes.
        const Bytes cipher = CryptoUtil::AESEncrypt(c.plain, "iv seed", "key seed");
        EXPECT_EQ(Hex(cipher), c.cipherHex);
        EXPECT_EQ(CryptoUtil::AESEncrypt(ToBytes(c.plain), "iv seed", "key seed"), cipher);
        auto plain = CryptoUtil::AESDecrypt(cipher, "iv seed", "key seed");
        ASSERT_TRUE(plain.Ok());
        EXPECT_EQ(plain.Value(), c.plain);
    }
    EXPECT_EQ(CryptoUtil::AESEncrypt("", "iv seed", "key seed").size(), 16u);
    // Text that already fills a block gets a whole block of padding on top, hence 32 bytes from
    // 16.
    EXPECT_EQ(CryptoUtil::AESEncrypt("0123456789abcdef", "iv seed", "key seed").size(), 32u);
}

TEST(CryptoUtil, AesKeyAndIvComeFromTheSeedsHashes) {
    const auto key = CryptoUtil::AESKeyFromSeed("key seed");
    const auto iv = CryptoUtil::AESIvFromSeed("iv seed");
    EXPECT_EQ(Hex(Bytes(key.begin(), key.end())),
              "80fe8b9b9c2e9787e057bfd54a5ea6867e3cbb25743a789686e35b5357829f0e");
    EXPECT_EQ(Hex(Bytes(iv.begin(), iv.end())), "5f0b193fa1e77a5f61bb9b6d6a1e05a1");
    // The form that takes a finished key and IV must give the same bytes as the form with seeds.
    // Row 2 has to stay the text passed here.
    EXPECT_EQ(CryptoUtil::AESEncrypt("セーブデータ", iv, key), FromHex(AES_CASES[2].cipherHex));
}

TEST(CryptoUtil, AesDecryptFailsForWrongKeyOrBrokenLength) {
    const Bytes cipher = FromHex(AES_CASES[3].cipherHex);
    // Cipher text and seeds are fixed, so the outcome is the same in each run: this key leaves
    // padding that the check refuses.
    auto wrongKey = CryptoUtil::AESDecrypt(cipher, "iv seed", "another key seed");
    ASSERT_FALSE(wrongKey.Ok());
    EXPECT_EQ(wrongKey.GetError().Code<StorageError>(), StorageError::CryptoError);
    // Error messages may end up in logs, so the seed must not appear in them.
    EXPECT_EQ(wrongKey.GetError().message.find("another key seed"), std::string::npos);

    // 31 bytes are not a multiple of the 16-byte block.
    const Bytes cut(cipher.begin(), cipher.end() - 1);
    EXPECT_FALSE(CryptoUtil::AESDecrypt(cut, "iv seed", "key seed").Ok());
    // Even an empty text encrypts to 16 bytes, so empty cipher text is never valid.
    EXPECT_FALSE(CryptoUtil::AESDecrypt(Bytes{}, "iv seed", "key seed").Ok());
}

TEST(CryptoUtil, AesBytesFormsKeepBytesThatAreNotUtf8) {
    const Bytes raw{0xFF, 0x00, 0x80, 0xC3, 0x28, 0xEF, 0xBB};
    const Bytes cipher = CryptoUtil::AESEncrypt(raw, "iv seed", "key seed");
    auto plain = CryptoUtil::AESDecryptBytes(cipher, "iv seed", "key seed");
    ASSERT_TRUE(plain.Ok());
    EXPECT_EQ(plain.Value(), raw);
    // The text form gives valid UTF-8: each broken sequence becomes U+FFFD.
    auto text = CryptoUtil::AESDecrypt(cipher, "iv seed", "key seed");
    ASSERT_TRUE(text.Ok());
    // 0xFF, 0x80, 0xC3 before '(' and the cut-off 0xEF 0xBB each become one U+FFFD of three bytes;
    // the zero byte and '(' stay. That is 4 * 3 + 2 = 14. The length is passed because the literal
    // holds a zero byte, which would otherwise end it.
    EXPECT_EQ(text.Value(), std::string("\xEF\xBF\xBD\0\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD", 14));
}

TEST(CryptoUtil, AesDecryptToTextDropsALeadingByteOrderMark) {
    const Bytes withBom{0xEF, 0xBB, 0xBF, 'o', 'k'};
    const Bytes cipher = CryptoUtil::AESEncrypt(withBom, "iv seed", "key seed");
    EXPECT_EQ(CryptoUtil::AESDecrypt(cipher, "iv seed", "key seed").Value(), "ok");
    // Only the text form drops the mark; the byte form returns all five bytes.
    EXPECT_EQ(CryptoUtil::AESDecryptBytes(cipher, "iv seed", "key seed").Value(), withBom);
}

// Cipher text whose plain text ends in `lastBlock` exactly as given (no padding added), so the
// padding check sees whatever the block holds.
Bytes EncryptRaw(const Bytes& plain) {
    const auto key = CryptoUtil::AESKeyFromSeed("key seed");
    const auto iv = CryptoUtil::AESIvFromSeed("iv seed");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // Without padding the output is exactly as long as the input, so plain has to be a multiple of
    // 16 bytes.
    Bytes out(plain.size());
    int written = 0;
    EXPECT_EQ(EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()), 1);
    // Must follow the init call and come before the update. With padding left on, OpenSSL would
    // hold its own padding block for the final call, and the test's tail would not be the end.
    EXPECT_EQ(EVP_CIPHER_CTX_set_padding(ctx.get(), 0), 1);
    EXPECT_EQ(
        EVP_EncryptUpdate(ctx.get(), out.data(), &written, plain.data(), static_cast<int>(plain.size())), 1);
    // No final call is needed: with padding off and whole blocks, the update has already written
    // everything.
    return out;
}

TEST(CryptoUtil, AesDecryptChecksEveryPaddingByte) {
    struct Case {
        std::string_view name;
        Bytes tail;                    // the last bytes of the plain text
        std::optional<size_t> length;  // of the plain text when accepted
    };
    // The last byte gives the padding length and must be 1 to 16, and that many bytes must all
    // hold the same value. In 0x02, 0x03, 0x03 the last byte asks for three, but the third from
    // the end is 2. Accepted lengths are 32 minus the padding: 31, 29 and 16.
    const Case cases[] = {
        {"one", Bytes{0x01}, 31},
        {"three", Bytes{0x03, 0x03, 0x03}, 29},
        {"a whole block", Bytes(16, 0x10), 16},
        {"zero", Bytes{0x00}, std::nullopt},
        {"more than a block", Bytes{0x11}, std::nullopt},
        {"one byte differs", Bytes{0x02, 0x03, 0x03}, std::nullopt},
        {"first of the run differs", Bytes{0x05, 0x04, 0x04, 0x04}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Bytes plain(32, 'p');
        // Writes the tail over the end of the 32 bytes, so the total stays at two whole blocks.
        std::copy(c.tail.begin(), c.tail.end(), plain.end() - static_cast<long>(c.tail.size()));
        const Bytes cipher = EncryptRaw(plain);
        auto bytes = CryptoUtil::AESDecryptBytes(cipher, "iv seed", "key seed");
        auto text = CryptoUtil::AESDecrypt(cipher, "iv seed", "key seed");
        // Asserted rather than expected, because the code below reads the error or the value
        // according to this outcome.
        ASSERT_EQ(bytes.Ok(), c.length.has_value());
        ASSERT_EQ(text.Ok(), c.length.has_value());
        if (!c.length) {
            EXPECT_EQ(bytes.GetError().Code<StorageError>(), StorageError::CryptoError);
            // A refused case has no plain text to compare.
            continue;
        }
        EXPECT_EQ(bytes.Value(), Bytes(plain.begin(), plain.begin() + static_cast<long>(*c.length)));
        EXPECT_EQ(text.Value(), std::string(*c.length, 'p'));
    }
}

// Long plain texts are decrypted and checked in pieces: characters cut by a piece's end, broken
// bytes and a byte-order mark must come out as the text form says, wherever they are.
TEST(CryptoUtil, AesDecryptToTextKeepsCharactersAcrossLongTexts) {
    // The cases place characters and broken bytes around multiples of this size. If decryption
    // works in pieces of another size, change it here too, or the cases no longer fall on the
    // cuts.
    constexpr size_t PIECE = 32 * 1024;
    const Bytes kana{0xE3, 0x81, 0x82};
    const Bytes bom{0xEF, 0xBB, 0xBF};
    struct Case {
        std::string_view name;
        bool withBom;
        std::vector<size_t> kanaAt;
        std::optional<size_t> brokenAt;
    };
    // The kana takes three bytes: starting at PIECE - 1 it leaves one byte before the boundary,
    // and starting at PIECE - 2 it leaves two. 0xFF never occurs in valid UTF-8, so it is broken
    // wherever it stands.
    const Case cases[] = {
        {"cut after its first byte", false, {PIECE - 1}, std::nullopt},
        {"cut after its second byte", false, {PIECE - 2}, std::nullopt},
        {"at the piece's start", false, {PIECE, 2 * PIECE + 5}, std::nullopt},
        {"broken inside a piece", false, {PIECE - 1}, PIECE + 100},
        {"broken at a piece's end", false, {}, PIECE - 1},
        {"mark and a cut character", true, {PIECE - 2}, std::nullopt},
        {"mark and a broken byte", true, {}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Bytes plain(3 * PIECE, 'x');
        for (size_t at : c.kanaAt)
            std::copy(kana.begin(), kana.end(), plain.begin() + static_cast<long>(at));
        if (c.brokenAt) plain[*c.brokenAt] = 0xFF;
        // Inserted last, so the mark moves every position set above by three: a broken byte placed
        // at 10 ends up at 13.
        if (c.withBom) plain.insert(plain.begin(), bom.begin(), bom.end());
        const Bytes cipher = CryptoUtil::AESEncrypt(Zelvin::ByteSpan(plain), "iv seed", "key seed");
        auto text = CryptoUtil::AESDecrypt(cipher, "iv seed", "key seed");
        ASSERT_TRUE(text.Ok());
        // The text form drops the mark, so the expected text is made from the bytes after it.
        const Zelvin::ByteSpan body = Zelvin::ByteSpan(plain).subspan(c.withBom ? 3 : 0);
        // Converts the whole body in one go, which gives a result that does not depend on where
        // the pieces end.
        std::string expected = Zelvin::Util::StringUtil::BytesToString(body);
        EXPECT_EQ(text.Value().size(), expected.size());
        // Compared inside EXPECT_TRUE so that a failure does not print two texts of about 96 KB.
        EXPECT_TRUE(text.Value() == expected);
        // One broken byte becomes the three bytes of U+FFFD, so the text grows by two.
        EXPECT_EQ(expected.size(), body.size() + (c.brokenAt ? 2 : 0));
    }
}

// With a deleter type, the smart pointer can be built from the key alone, with no function to pass
// along.
struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};

// Does the private-key side with OpenSSL itself, so RSAEncrypt is checked against an independent
// reader of its output.
Bytes DecryptWithTestKey(const Bytes& cipher) {
    const std::string pem = ReadFixture("rsa-test-private.pem");
    // The BIO reads straight from pem without copying, so pem must outlive it; declaration order
    // takes care of that.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  BIO_free);
    std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    EXPECT_NE(key, nullptr);
    // The ASSERT macros cannot be used in a function that returns a value, so a key that failed to
    // load leaves here with an empty result.
    if (!key) return {};
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    EXPECT_EQ(EVP_PKEY_decrypt_init(ctx.get()), 1);
    EXPECT_EQ(EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING), 1);
    size_t length = 0;
    // With no output buffer, this call only reports how much room is needed, which may be more
    // than the plain text takes.
    EXPECT_EQ(EVP_PKEY_decrypt(ctx.get(), nullptr, &length, cipher.data(), cipher.size()), 1);
    Bytes plain(length);
    EXPECT_EQ(EVP_PKEY_decrypt(ctx.get(), plain.data(), &length, cipher.data(), cipher.size()), 1);
    // The second call has set length to the real size, so the unused rest is cut off.
    plain.resize(length);
    return plain;
}

TEST(CryptoUtil, RsaEncryptUnderXmlKeyDecryptsWithThePrivateKey) {
    const std::string publicKey = ReadFixture("rsa-test-public.xml");
    // Stops here if the fixture was not found, since ReadFixture reports that only as an empty
    // string.
    ASSERT_FALSE(publicKey.empty());
    const Bytes guid = ToBytes("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    auto first = CryptoUtil::RSAEncrypt(guid, publicKey);
    auto second = CryptoUtil::RSAEncrypt(guid, publicKey);
    ASSERT_TRUE(first.Ok()) << first.GetError().message;
    ASSERT_TRUE(second.Ok());
    // The output is as long as the modulus, 2048 bits or 256 bytes, whatever the input length:
    // here 36 bytes.
    EXPECT_EQ(first.Value().size(), 256u);
    // PKCS#1 v1.5 padding is random.
    EXPECT_NE(first.Value(), second.Value());
    EXPECT_EQ(DecryptWithTestKey(first.Value()), guid);
    EXPECT_EQ(DecryptWithTestKey(second.Value()), guid);
}

TEST(CryptoUtil, RsaEncryptRejectsBadKeysAndOversizedData) {
    const std::string publicKey = ReadFixture("rsa-test-public.xml");
    struct Case {
        std::string_view name;
        std::string key;
    };
    const Case cases[] = {
        {"not xml", "hello"},
        {"no exponent", "<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>"},
        {"modulus not base64", "<RSAKeyValue><Modulus>*!*</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        auto result = CryptoUtil::RSAEncrypt(ToBytes("x"), c.key);
        ASSERT_FALSE(result.Ok());
        // All three broken keys give the same code, whether the XML, a field or its Base64 is
        // wrong.
        EXPECT_EQ(result.GetError().Code<StorageError>(), StorageError::InvalidKey);
    }
    // A 2048-bit key takes at most 256 - 11 bytes.
    EXPECT_TRUE(CryptoUtil::RSAEncrypt(Bytes(245, 'a'), publicKey).Ok());
    // 245 bytes are the most that fit; a single byte more must fail.
    EXPECT_FALSE(CryptoUtil::RSAEncrypt(Bytes(246, 'a'), publicKey).Ok());
}

TEST(CryptoUtil, CyclicXorRepeatsTheSecondArray) {
    Bytes a{0x10, 0x20, 0x30, 0x40, 0x50};
    const Bytes b{0x01, 0x02};
    Bytes& result = CryptoUtil::Xor(a, b);
    // Works in place: the returned reference is the first array itself.
    EXPECT_EQ(&result, &a);
    // The second array is used as 01, 02, 01, 02, 01, so 0x30 becomes 0x31 and 0x40 becomes 0x42.
    EXPECT_EQ(a, (Bytes{0x11, 0x22, 0x31, 0x42, 0x51}));

    Bytes shortA{0x00, 0x00};
    CryptoUtil::Xor(shortA, Bytes{0xAA, 0xBB, 0xCC});
    // The first array sets the length, so the spare 0xCC is not used.
    EXPECT_EQ(shortA, (Bytes{0xAA, 0xBB}));

    Bytes unchanged{0x01, 0x02};
    // An empty second array has nothing to repeat and leaves the data as it was.
    CryptoUtil::Xor(unchanged, Bytes{});
    EXPECT_EQ(unchanged, (Bytes{0x01, 0x02}));
}

TEST(CryptoUtil, PrefixScrambleMasksOnlyThePrefixAndUndoesItself) {
    struct Case {
        std::string_view name;
        int key;
        int xorLengthMax;
        Bytes expected;
    };
    const Bytes input{0x10, 0x20, 0x30, 0x40, 0x50};
    // The mask is the low byte of key plus array length: 3 + 5 = 8 turns 0x10 into 0x18, and 0x1FF
    // + 5 = 0x204 gives 0x04. With 251 + 5 = 256 the low byte is 0, which would change nothing, so
    // the key's own low byte 0xFB is used. The limit sets how many leading bytes are masked.
    const Case cases[] = {
        {"prefix of three, mask 3 + 5", 3, 3, {0x18, 0x28, 0x38, 0x40, 0x50}},
        {"limit above the length", 3, 100, {0x18, 0x28, 0x38, 0x48, 0x58}},
        {"zero limit", 3, 0, input},
        {"negative limit", 3, -1, input},
        {"key + length wraps to 0: mask is the key's low byte",
         251,
         1,
         {0x10 ^ 0xFB, 0x20, 0x30, 0x40, 0x50}},
        {"only the low byte of key + length", 0x1FF, 1, {0x10 ^ 0x04, 0x20, 0x30, 0x40, 0x50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Bytes bytes = input;
        CryptoUtil::Xor(bytes, c.key, c.xorLengthMax);
        EXPECT_EQ(bytes, c.expected);
        // The same call undoes the first one. This works only on an array of unchanged length,
        // because the length goes into the mask.
        CryptoUtil::Xor(bytes, c.key, c.xorLengthMax);
        EXPECT_EQ(bytes, input);
    }
}

TEST(Base64, DecodingUndoesEncodingForEveryLengthAndByte) {
    Bytes all(256);
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::uint8_t>(255 - i);
    // Runs up to and including 256, so each of the three possible group endings occurs many times
    // and the longest input holds every byte value.
    for (size_t length = 0; length <= all.size(); ++length) {
        const Bytes input(all.begin(), all.begin() + static_cast<long>(length));
        auto decoded = Base64::Decode(Base64::Encode(input));
        ASSERT_TRUE(decoded.Ok()) << length;
        EXPECT_EQ(decoded.Value(), input) << length;
    }
}

TEST(Base64, EncodesAndDecodesLikeTheStandard) {
    struct Case {
        std::string_view plain, encoded;
    };
    constexpr Case CASES[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"hello", "aGVsbG8="}};
    for (const auto& c : CASES) {
        SCOPED_TRACE(std::string(c.plain));
        EXPECT_EQ(Base64::Encode(ToBytes(c.plain)), c.encoded);
        auto decoded = Base64::Decode(c.encoded);
        ASSERT_TRUE(decoded.Ok());
        EXPECT_EQ(decoded.Value(), ToBytes(c.plain));
    }
    // Spaces, tabs and line breaks are skipped wherever they stand, also inside a group of four.
    EXPECT_EQ(Base64::Decode("aGVs\r\nbG8=").Value(), ToBytes("hello"));
    EXPECT_EQ(Base64::Decode(" a G\tV s b G 8 = \n").Value(), ToBytes("hello"));
    EXPECT_EQ(Base64::Decode(" \r\n ").Value(), Bytes{});
    // These have a wrong length, a character outside the alphabet, or padding in the wrong place
    // or amount. The last one holds a byte above 127, which is negative where char is signed, so a
    // table lookup has to convert it to unsigned first.
    for (std::string_view bad : {"aGVsbG8", "aGV*bG8=", "a===", "=aGV", "ab=c",
                                 "Zg==Zg==", "====", "Zm9v=", "Zm9vYg===", "Zm\x80v"}) {
        SCOPED_TRACE(std::string(bad));
        EXPECT_FALSE(Base64::Decode(bad).Ok());
    }
}

}  // namespace

namespace {

class CryptoUtilFile : public StorageTest::StorageTestRoot {
protected:
    std::string Write(const Bytes& content) {
        // All writes in a test go to this one path, so each call replaces the file from the call
        // before.
        const std::string path = _root.string() + "/input.bin";
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()),
                   static_cast<std::streamsize>(content.size()));
        return path;
    }
};

// What the command-line tool says of the file: the first 64 characters of `-r` output.
std::string OpensslDgst(const std::string& path) {
    const std::string command = "openssl dgst -sha256 -r '" + path + "' 2>/dev/null";
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    // Failures come back as words that can never equal a digest, so the comparison in the test
    // fails and prints the reason.
    if (!pipe) return "popen failed";
    // Holds the 64 hex digits plus a zero that ends the string.
    char out[65] = {};
    if (std::fread(out, 1, 64, pipe.get()) != 64) return "no digest";
    return out;
}

TEST_F(CryptoUtilFile, FileHashEqualsTheCommandLineToolAcrossReadChunks) {
    constexpr size_t C = CryptoUtil::HASH_CHUNK_BYTES;
    // 55 bytes is the longest input whose SHA-256 padding still fits in one 64-byte block, and 64
    // fills a block exactly. The sizes around C fall just before, on and after the end of a read
    // chunk.
    for (size_t size :
         {size_t{0}, size_t{1}, size_t{55}, size_t{64}, C - 1, C, C + 1, 3 * C + 7, size_t{5} << 20}) {
        SCOPED_TRACE(size);
        const Bytes content = StorageTest::PatternBytes(size);
        const std::string path = Write(content);
        auto hash = CryptoUtil::Sha256File(path);
        ASSERT_TRUE(hash.Ok());
        EXPECT_EQ(hash.Value(), OpensslDgst(path));
        EXPECT_EQ(hash.Value(), CryptoUtil::Sha256(content));
    }
}

// The acceptance hash of a bundle: its name's UTF-8 bytes, then the file, no separator.
TEST_F(CryptoUtilFile, NameThenFileHashEqualsTheHashOfTheJoinedBytes) {
    struct Case {
        std::string_view name;
        size_t size;
    };
    constexpr size_t C = CryptoUtil::HASH_CHUNK_BYTES;
    for (const Case c :
         {Case{"page/home", 0}, Case{"page/home", C + 3}, Case{"カード/立ち絵_01", 2 * C}, Case{"", 17}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size));
        const Bytes content = StorageTest::PatternBytes(c.size);
        // Builds name and file content in memory as the plain meaning of the two-argument hash, to
        // compare with the streamed one.
        Bytes joined(c.name.begin(), c.name.end());
        joined.insert(joined.end(), content.begin(), content.end());
        auto hash = CryptoUtil::Sha256File(c.name, Write(content));
        ASSERT_TRUE(hash.Ok());
        EXPECT_EQ(hash.Value(), CryptoUtil::Sha256(joined));
    }
    const std::string path = Write(StorageTest::PatternBytes(10));
    EXPECT_NE(CryptoUtil::Sha256File("a", path).Value(), CryptoUtil::Sha256File("b", path).Value());
    // An empty file adds nothing, so the hash is that of the name alone. This write replaces the
    // file behind path, so it has to come after the checks that read it.
    EXPECT_EQ(CryptoUtil::Sha256File("page/home", Write({})).Value(), CryptoUtil::Sha256("page/home"));
}

TEST_F(CryptoUtilFile, MissingFileIsAnError) {
    auto hash = CryptoUtil::Sha256File("name", _root.string() + "/missing.bin");
    ASSERT_FALSE(hash.Ok());
    EXPECT_EQ(hash.GetError().Code<StorageError>(), StorageError::FileNotFound);
}

TEST(CryptoUtil, StreamedHashIsTheHashOfThePiecesInOrderAndStartsAgainAfterFinal) {
    const Bytes content = StorageTest::PatternBytes(1000);
    const std::string whole = CryptoUtil::Sha256(content);
    // The ends 0 and 1000 make one of the two pieces empty; 63 and 64 cut just before and exactly
    // at a SHA-256 block.
    for (size_t split : {size_t{0}, size_t{1}, size_t{63}, size_t{64}, size_t{999}, size_t{1000}}) {
        SCOPED_TRACE(split);
        CryptoUtil::Sha256Stream stream;
        stream.Update(Zelvin::ByteSpan(content).first(split));
        stream.Update(Zelvin::ByteSpan(content).subspan(split));
        EXPECT_EQ(stream.FinalHex(), whole);
        // Taking the result starts the stream afresh, so a second call gives the hash of no data.
        EXPECT_EQ(stream.FinalHex(), CryptoUtil::Sha256(std::string_view()));
    }
    CryptoUtil::Sha256Stream text;
    text.Update(std::string_view("こん"));
    text.Update(std::string_view("にちは"));
    // The same answer as for the whole word in HASH_CASES, although the text came in two calls.
    EXPECT_EQ(Hex(text.FinalBytes()), "125aeadf27b0459b8760c13a3d80912dfa8a81a68261906f60d87f4a0268646c");
    CryptoUtil::Sha256Stream moved = std::move(text);
    // The stream had been finished before the move, so the new one starts empty and hashes "abc"
    // alone.
    moved.Update(std::string_view("abc"));
    EXPECT_EQ(moved.FinalHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace

// The answer path's one-pass form must take and refuse exactly what decoding, then decrypting,
// does: across pieces, with blanks, padding in every place, and a buffer reused from a longer
// answer.
TEST(CryptoUtil, Base64CipherTextDecryptsInOnePassAsDecodeThenDecrypt) {
    auto cipherText = [](std::size_t plainSize) {
        Bytes plain(plainSize);
        for (std::size_t i = 0; i < plainSize; ++i)
            plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
        return Base64::Encode(CryptoUtil::AESEncrypt(plain, "iv seed", "key seed"));
    };
    // Five bytes encrypt to one 16-byte block, which is 24 characters ending in "==".
    const std::string small = cipherText(5);
    const std::string large = cipherText(100000);  // several pieces
    std::string wrapped = large;
    // Puts a line break after each 76 characters. The step is 77 because the inserted break counts
    // as well.
    for (std::size_t at = 76; at < wrapped.size(); at += 77)
        wrapped.insert(at, "\n");
    std::string padInside = large;
    padInside[60000] = '=';  // a padding character inside a later piece
    std::string padAtPiece = large;
    // Index 43711 closes a group of four: 43712 characters decode to 32784 bytes, which is 2049
    // whole cipher blocks. Padding there looks like a proper end although more text follows.
    padAtPiece[43711] = '=';  // the last character of the first piece
    // Cutting four characters still decodes but leaves 100014 bytes, which is no multiple of 16,
    // so the decryption refuses it. Cutting or adding one character already breaks the Base64.
    // "AAAA" decodes to three bytes, too few for a block.
    const std::string cases[] = {small,
                                 large,
                                 wrapped,
                                 " " + small + "\r\n",
                                 padInside,
                                 padAtPiece,
                                 large.substr(0, large.size() - 4),
                                 large.substr(0, large.size() - 1),
                                 large + "=",
                                 small.substr(0, small.size() - 2) + "*=",
                                 "====",
                                 "AAAA",
                                 ""};
    // Shared by all cases on purpose: a short answer that follows a long one must not keep the old
    // tail.
    Bytes reused;
    for (const auto& text : cases) {
        SCOPED_TRACE(text.size());
        // Stays empty if either step fails, so it holds both the expected outcome and the expected
        // bytes.
        std::optional<Bytes> expected;
        auto decoded = Base64::Decode(text);
        if (decoded) {
            auto plain = CryptoUtil::AESDecryptBytes(decoded.Value(), "iv seed", "key seed");
            if (plain) expected = std::move(plain).Value();
        }
        const auto status = CryptoUtil::AESDecryptBase64(text, "iv seed", "key seed", reused);
        ASSERT_EQ(status.Ok(), expected.has_value());
        // The buffer is compared only after success; what it holds after a refusal is not checked.
        if (expected) {
            EXPECT_EQ(reused, *expected);
        }
    }
}
