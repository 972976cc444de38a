/*
 * Computes HMACs, Base64 text and random bytes on top of OpenSSL, with its own strict Base64
 * decoder. Both HMAC functions share one helper and differ only in the digest. HMAC failures are
 * asserted, while the decoder and the random source report failure as an empty optional.
 */
#include "Crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "Base/Assert.h"

namespace Engine::Crypto {
namespace {

std::vector<std::uint8_t> Hmac(const EVP_MD* digest, ByteView key, ByteView data) {
    // Sized for the largest digest, then cut to the length HMAC reports.
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // HMAC refuses null pointers, which empty spans may hold.
    static constexpr std::uint8_t NOTHING = 0;
    const std::uint8_t* keyBytes = key.empty() ? &NOTHING : key.data();
    const std::uint8_t* dataBytes = data.empty() ? &NOTHING : data.data();
    CLIENT_ASSERT(key.size() <= static_cast<std::size_t>(INT_MAX));
    const unsigned char* ok =
        HMAC(digest, keyBytes, static_cast<int>(key.size()), dataBytes, data.size(), out.data(), &length);
    CLIENT_ASSERT(ok != nullptr);
    out.resize(length);
    return out;
}

// Gives 0 to 63, or -1 for any other character; '=' is among those, so the decoder must handle
// padding first.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::vector<std::uint8_t> HmacSha1(ByteView key, ByteView data) {
    return Hmac(EVP_sha1(), key, data);
}

std::vector<std::uint8_t> HmacSha256(ByteView key, ByteView data) {
    return Hmac(EVP_sha256(), key, data);
}

std::string Base64Encode(ByteView bytes) {
    std::string out;
    // In pieces a multiple of three long, so that no padding falls inside the text.
    constexpr std::size_t PIECE = std::size_t{3} << 20;
    // Each started group of three bytes takes four characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
    // EVP_EncodeBlock also writes a closing zero, which after the last piece falls on the string's
    // own terminator.
    out.resize((bytes.size() + 2) / 3 * 4);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += PIECE) {
        const std::size_t length = std::min(PIECE, bytes.size() - offset);
        written +=
            static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                                     bytes.data() + offset, static_cast<int>(length)));
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only as the third or fourth character of the last group.
            if (c == '=' && last && k >= 2) {
                ++pad;
                n <<= 6;
                continue;
            }
            const int sextet = SextetOf(c);
            // The pad test refuses a character after '=', as in "TW=E".
            if (sextet < 0 || pad > 0) return std::nullopt;
            n = (n << 6) | static_cast<std::uint32_t>(sextet);
        }
        // "TWE=" gives the sextets 19, 22 and 4, so n is 0x4D6100; with one pad the bytes 0x4D and
        // 0x61 are kept.
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> RandomBytes(std::size_t count) {
    std::vector<std::uint8_t> out(count);
    // Zero bytes is a success with an empty vector, not a failure.
    if (count == 0) return out;
    if (count > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    if (RAND_bytes(out.data(), static_cast<int>(count)) != 1) return std::nullopt;
    return out;
}

}  // namespace Engine::Crypto
