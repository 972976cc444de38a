#include "masterdata/parsers/KilnJsonPaser.h"

#include <cstddef>
#include <cstdint>

namespace Zelvin::DTO::Detail {
namespace {

// Byte length of the white-space character that starts at `at` (0 when there is none).
std::size_t WhiteSpaceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::size_t left = text.size() - at;
    const std::uint8_t b0 = byte(at);
    if (b0 == ' ' || (b0 >= '\t' && b0 <= '\r')) {
        return 1;
    }
    if (left >= 2 && b0 == 0xC2 && (byte(at + 1) == 0x85 || byte(at + 1) == 0xA0)) {
        return 2;  // U+0085, U+00A0
    }
    if (left >= 3) {
        const std::uint8_t b1 = byte(at + 1);
        const std::uint8_t b2 = byte(at + 2);
        if (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80) {
            return 3;  // U+1680
        }
        if (b0 == 0xE2 && b1 == 0x80 && (b2 <= 0x8A || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) {
            return 3;  // U+2000..U+200A, U+2028, U+2029, U+202F
        }
        if (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F) {
            return 3;  // U+205F
        }
        if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {
            return 3;  // U+3000
        }
    }
    return 0;
}

// Byte length of the white-space character that ends just before `end` (0 when there is none).
std::size_t WhiteSpaceBefore(std::string_view text, std::size_t end) {
    for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
        if (WhiteSpaceAt(text, end - length) == length) {
            return length;
        }
    }
    return 0;
}

}  // namespace

std::string_view TrimUnicodeWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t length = WhiteSpaceAt(text, begin);
        if (length == 0) {
            break;
        }
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t length = WhiteSpaceBefore(text.substr(0, end), end);
        if (length == 0 || end - length < begin) {
            break;
        }
        end -= length;
    }
    return text.substr(begin, end - begin);
}

}  // namespace Zelvin::DTO::Detail
