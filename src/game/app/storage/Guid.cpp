#include "app/storage/Guid.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <random>

namespace Zelvin::Util {
namespace {

std::string NewGuid(bool hyphens) {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(device());
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += DIGITS[bytes[i] >> 4];
        out += DIGITS[bytes[i] & 0x0F];
    }
    return out;
}

}  // namespace

std::string Guid::NewGuidText() {
    return NewGuid(true);
}

std::string Guid::NewGuidDigits() {
    return NewGuid(false);
}

}  // namespace Zelvin::Util
