/*
 * Names stored content by SHA-256: the bundle and catalogue names both pass through the one
 * routine that turns bytes into hex text. The acceptance hash covers the bytes as stored, so
 * scrambling has to come before hashing.
 */
#include "content/ContentHashes.h"

#include <openssl/evp.h>

#include <algorithm>

#include "Base/Assert.h"

namespace Tools {

std::string Sha256Hex(const std::uint8_t* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    int ok = EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr);
    CLIENT_ASSERT(ok == 1);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(HEX[digest[i] >> 4]);
        text.push_back(HEX[digest[i] & 0x0f]);
    }
    return text;
}

std::string Sha256Hex(std::string_view text) {
    return Sha256Hex(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string AcceptanceHash(std::string_view bundleName, const std::vector<std::uint8_t>& storedBytes) {
    std::vector<std::uint8_t> input(bundleName.begin(), bundleName.end());
    input.insert(input.end(), storedBytes.begin(), storedBytes.end());
    return Sha256Hex(input.data(), input.size());
}

std::string CatalogueFileName(std::string_view catalogue) {
    return Sha256Hex(std::string(catalogue) + std::string(CATALOGUE_NAME_SUFFIX));
}

void ScrambleBundle(std::vector<std::uint8_t>& bytes, int key, int maxLength) {
    const auto length = static_cast<long long>(bytes.size());
    const long long count = std::min<long long>(length, maxLength);
    if (count <= 0) return;
    // Adding as long long keeps a large key from overflowing. Key 5 with 250 bytes gives mask 255;
    // with 251 bytes the sum is 256, whose low byte 0 would change nothing, so the mask becomes 5.
    // The size never changes, which is why a second pass finds the same mask.
    auto mask = static_cast<std::uint8_t>((static_cast<long long>(key) + length) & 0xff);
    if (mask == 0) mask = static_cast<std::uint8_t>(key & 0xff);
    for (long long i = 0; i < count; ++i)
        bytes[static_cast<std::size_t>(i)] ^= mask;
}

}  // namespace Tools
