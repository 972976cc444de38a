#include "Payment/SandboxCrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Crypto/Crypto.h"

namespace Platform::Payment::SandboxCrypto {
namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        text[i * 2] = DIGITS[data[i] >> 4];
        text[i * 2 + 1] = DIGITS[data[i] & 0x0f];
    }
    return text;
}

void RandomBytes(unsigned char* out, std::size_t count) {
    auto bytes = Engine::Crypto::RandomBytes(count);
    if (!bytes) throw std::runtime_error("no random bytes");
    std::copy(bytes->begin(), bytes->end(), out);
}

}  // namespace

std::string HmacSha256Base64(std::string_view key, std::string_view text) {
    using namespace Engine::Crypto;
    return Base64Encode(HmacSha256(AsBytes(key), AsBytes(text)));
}

std::string Pbkdf2Sha256Hex(std::string_view password, std::string_view salt, int iterations) {
    unsigned char out[32];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                      iterations, EVP_sha256(), sizeof(out), out);
    std::string hex = Hex(out, sizeof(out));
    OPENSSL_cleanse(out, sizeof(out));
    return hex;
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return Hex(digest, sizeof(digest));
}

std::string RandomHex(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    RandomBytes(bytes.data(), count);
    return Hex(bytes.data(), count);
}

std::string RandomText(std::size_t length, std::string_view alphabet) {
    std::string text;
    text.reserve(length);
    // Rejection keeps every character equally likely.
    const unsigned limit = 256 - 256 % alphabet.size();
    while (text.size() < length) {
        unsigned char byte = 0;
        RandomBytes(&byte, 1);
        if (byte < limit) text.push_back(alphabet[byte % alphabet.size()]);
    }
    return text;
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Platform::Payment::SandboxCrypto
