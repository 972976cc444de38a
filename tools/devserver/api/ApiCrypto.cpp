/*
 * Wraps OpenSSL for the dev server's API: Base64, HMAC, AES, RSA decryption and small key helpers,
 * with byte strings passed as std::string. AesEncrypt and AesDecrypt share one routine that turns
 * two seed texts into key and IV, and both HMAC functions return Base64 text ready for a header.
 * Functions that can reject their input answer with an empty optional. An RsaPrivateKey has to
 * come from Load before it is used.
 */
#include "devserver/api/ApiCrypto.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>

#include <cstdio>
#include <vector>

namespace Tools::ApiCrypto {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Gives the 32 raw digest bytes, not hex. The length is passed on explicitly because a digest may
// contain zero bytes.
std::string Sha256(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(Bytes(text), text.size(), digest);
    return std::string(reinterpret_cast<char*>(digest), sizeof(digest));
}

// The 32-byte digest is exactly an AES-256 key, and its first 16 bytes fill one CBC block as IV.
// The context is released on each return path by the unique_ptr.
std::optional<std::string> Aes(bool encrypt, std::string_view input, std::string_view ivSeed,
                               std::string_view keySeed) {
    std::string key = Sha256(keySeed);
    std::string iv = Sha256(ivSeed).substr(0, 16);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so 32 spare bytes are enough in both directions: a 16-byte plain
    // text becomes 32 bytes, a 5-byte one 16.
    std::string out(input.size() + 32, '\0');
    int written = 0;
    int last = 0;
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), buffer, &written, Bytes(input), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // When decrypting, this step fails if the input is not a whole number of 16-byte blocks or the
    // padding is malformed, as it usually is after a wrong key.
    if (EVP_CipherFinal_ex(ctx.get(), buffer + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// Writes the number big-endian without leading zeros, as the XML key form wants it: 65537 is the
// bytes 01 00 01 and becomes "AQAB".
std::string BigNumBase64(const BIGNUM* number) {
    std::string bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    return Base64Encode(bytes);
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus the NUL that EVP_EncodeBlock
    // writes: 5 bytes need 9 here and the text is cut back to 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // EVP_DecodeBlock tolerates surrounding whitespace, so the strict check is made here first;
    // '=' may stand only in the last two places.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '+' || c == '/';
        bool padding = c == '=' && i + 2 >= text.size();
        if (!alphabet && !padding) return std::nullopt;
    }
    // Must come before the padding check, since back() on an empty text is undefined.
    if (text.empty()) return std::string();
    std::string out(3 * text.size() / 4, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text),
                            static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (text.back() == '=') --size;
    // "TWE=" decodes to 3 bytes and is cut to the 2 of "Ma"; "TQ==" loses both padding bytes and
    // leaves "M".
    if (text.size() >= 2 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

// The 20 digest bytes give 28 characters of Base64.
std::string HmacSha1Base64(std::string_view key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), digest, &length);
    return Base64Encode(std::string_view(reinterpret_cast<char*>(digest), length));
}

std::string HmacSha256Base64(std::string_view key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), digest, &length);
    return Base64Encode(std::string_view(reinterpret_cast<char*>(digest), length));
}

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view ivSeed,
                                      std::string_view keySeed) {
    return Aes(true, plain, ivSeed, keySeed);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view ivSeed,
                                      std::string_view keySeed) {
    return Aes(false, cipher, ivSeed, keySeed);
}

std::string XorCyclic(std::string data, std::string_view key) {
    // Without this return the loop would take a remainder by zero. Applying the same key twice
    // gives the data back.
    if (key.empty()) return data;
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
    return data;
}

std::string CryptKeySeed(std::string_view playerId) {
    // "abcdef" gives "defabc".
    std::size_t half = playerId.size() / 2;
    return std::string(playerId.substr(half, half)) + std::string(playerId.substr(0, half));
}

std::string RandomText(std::size_t length, std::string_view alphabet) {
    // Takes one random byte per character; `alphabet` must not be empty, because its size is the
    // divisor.
    std::vector<unsigned char> random(length);
    RAND_bytes(random.data(), static_cast<int>(random.size()));
    std::string text;
    text.reserve(length);
    for (unsigned char r : random)
        text += alphabet[r % alphabet.size()];
    return text;
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both sides. Two
    // empty texts are equal, so callers must rule out a missing secret themselves.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Owns the OpenSSL key. Copies of RsaPrivateKey share one Key through the shared_ptr; copying a
// Key itself would free the same pointer twice.
struct RsaPrivateKey::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

std::optional<RsaPrivateKey> RsaPrivateKey::Load(const std::string& pemFile) {
    std::FILE* file = std::fopen(pemFile.c_str(), "rb");
    if (!file) return std::nullopt;
    EVP_PKEY* pkey = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    if (!pkey) return std::nullopt;
    // The PEM reader accepts other key types too, and until a Key holds the pointer it has to be
    // freed by hand.
    if (EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA) {
        EVP_PKEY_free(pkey);
        return std::nullopt;
    }
    RsaPrivateKey key;
    key._key = std::make_shared<Key>();
    key._key->pkey = pkey;
    return key;
}

std::optional<std::string> RsaPrivateKey::Decrypt(std::string_view cipher) const {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(_key->pkey, nullptr),
                                                                    EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        return std::nullopt;
    // The first call only asks for the buffer size, which for RSA is an upper bound; the second
    // sets the true length, so a 32-character GUID under a 2048-bit key shrinks from 256 bytes to
    // 32.
    std::size_t length = 0;
    if (EVP_PKEY_decrypt(ctx.get(), nullptr, &length, Bytes(cipher), cipher.size()) != 1) return std::nullopt;
    std::string plain(length, '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, Bytes(cipher),
                         cipher.size()) != 1)
        return std::nullopt;
    plain.resize(length);
    return plain;
}

std::string RsaPrivateKey::PublicKeyXml() const {
    // EVP_PKEY_get_bn_param allocates a number when handed a null pointer, which makes this method
    // the owner of both.
    BIGNUM* modulus = nullptr;
    BIGNUM* exponent = nullptr;
    EVP_PKEY_get_bn_param(_key->pkey, OSSL_PKEY_PARAM_RSA_N, &modulus);
    EVP_PKEY_get_bn_param(_key->pkey, OSSL_PKEY_PARAM_RSA_E, &exponent);
    std::string xml = "<RSAKeyValue><Modulus>" + BigNumBase64(modulus) + "</Modulus><Exponent>" +
                      BigNumBase64(exponent) + "</Exponent></RSAKeyValue>";
    BN_free(modulus);
    BN_free(exponent);
    return xml;
}

}  // namespace Tools::ApiCrypto
