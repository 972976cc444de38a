/*
 * Moves text between fixed-width, NUL-padded record fields and strings, and raises the error for a
 * record that is too short. ReadText finds the end of the text and keeps it only if all of it is
 * valid UTF-8; WriteText cuts at a character boundary, so shortening valid text does not make it
 * unreadable for ReadText.
 */
#include "masterdata/parsers/BinaryUtil.h"

namespace Zelvin::DTO::Detail {
namespace {

// The top bit of each of eight bytes; if none is set, all eight are ASCII.
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// Well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(const std::uint8_t* p, std::size_t size) {
    std::size_t i = 0;
    while (i < size) {
        if (size - i >= 8) {
            std::uint64_t chunk;
            // Copied because p + i need not be aligned for a 64-bit read.
            std::memcpy(&chunk, p + i, 8);
            if ((chunk & HIGH_BITS) == 0) {
                i += 8;
                continue;
            }
        }
        const std::uint8_t lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        // Range allowed for the second byte. Some leads narrow it: E0 80 would be overlong, ED A0
        // a surrogate, and F4 90 past U+10FFFF.
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) {
                low = 0xA0;
            } else if (lead == 0xED) {
                high = 0x9F;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) {
                low = 0x90;
            } else if (lead == 0xF4) {
                high = 0x8F;
            }
        } else {
            return false;
        }
        // Must precede the reads below, which would otherwise run past the text when its last
        // character is incomplete.
        if (size - i < length) {
            return false;
        }
        // This also proves the second byte is a continuation, so the loop starts at the third.
        if (p[i + 1] < low || p[i + 1] > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (!IsContinuation(p[i + k])) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace

void ReadText(std::string& text, const std::uint8_t* field, std::size_t width) {
    const void* nul = std::memchr(field, 0, width);
    const std::size_t length =
        nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - field) : width;
    if (!IsValidUtf8(field, length)) {
        text.clear();
        return;
    }
    text.assign(reinterpret_cast<const char*>(field), length);
}

void WriteText(std::uint8_t* field, std::size_t width, std::string_view text) {
    if (width == 0) {
        return;
    }
    // Without a NUL, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    std::size_t length = text.size();
    // One byte is kept for the NUL. In a field of width 5, "ab" plus a three-byte character is
    // first cut to 4 bytes, then steps back to 2, leaving "ab".
    if (length > width - 1) {
        length = width - 1;
        // Step back to the start of the character that would be split.
        while (length > 0 && IsContinuation(static_cast<std::uint8_t>(text[length]))) {
            --length;
        }
    }
    std::memcpy(field, text.data(), length);
    field[length] = 0;
}

void ThrowShortRecord(std::string_view recordName, std::size_t size, std::size_t needed) {
    throw std::invalid_argument(std::string(recordName) + ": a record needs " + std::to_string(needed) +
                                " bytes, got " + std::to_string(size));
}

}  // namespace Zelvin::DTO::Detail
