#include "app/storage/Base64.h"

#include <array>
#include <cstdint>

#include "Crypto/Crypto.h"
#include "app/storage/StorageError.h"

namespace Zelvin::Util {
namespace {

constexpr std::int8_t INVALID = -1;
constexpr std::int8_t BLANK = -2;
constexpr std::int8_t PAD = -3;

Engine::Error Invalid() {
    return Engine::Error::From(Storage::StorageError::CryptoError, "text is not valid Base64");
}

}  // namespace

std::string Base64::Encode(ByteSpan bytes) {
    return Engine::Crypto::Base64Encode(bytes);
}

Engine::Result<Bytes> Base64::Decode(std::string_view text) {
    Bytes out(DecodedCapacity(text.size()));
    auto written = DecodeInto(text, out.data());
    if (!written) return written.GetError();
    out.resize(written.Value());
    return out;
}

Engine::Result<std::size_t> Base64::DecodeInto(std::string_view text, std::uint8_t* out) {
    static constexpr std::array<std::int8_t, 256> VALUES = [] {
        std::array<std::int8_t, 256> values{};
        values.fill(INVALID);
        constexpr std::string_view ALPHABET =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (size_t i = 0; i < ALPHABET.size(); ++i)
            values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
        for (char blank : {' ', '\t', '\r', '\n'})
            values[static_cast<unsigned char>(blank)] = BLANK;
        values['='] = PAD;
        return values;
    }();
    // One pass into a buffer sized for the text; blanks only make the result shorter.
    size_t written = 0;
    std::uint32_t quad = 0;
    size_t inQuad = 0;
    size_t padding = 0;
    const auto* chars = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        // Whole groups of four plain characters go at once.
        while (inQuad == 0 && padding == 0 && i + 4 <= n) {
            const std::int8_t a = VALUES[chars[i]];
            const std::int8_t b = VALUES[chars[i + 1]];
            const std::int8_t c = VALUES[chars[i + 2]];
            const std::int8_t d = VALUES[chars[i + 3]];
            if ((a | b | c | d) < 0) break;
            const auto group = (static_cast<std::uint32_t>(a) << 18) | (static_cast<std::uint32_t>(b) << 12) |
                               (static_cast<std::uint32_t>(c) << 6) | static_cast<std::uint32_t>(d);
            out[written] = static_cast<std::uint8_t>(group >> 16);
            out[written + 1] = static_cast<std::uint8_t>(group >> 8);
            out[written + 2] = static_cast<std::uint8_t>(group);
            written += 3;
            i += 4;
        }
        if (i >= n) break;
        const std::int8_t value = VALUES[chars[i]];
        if (value == BLANK) continue;
        if (value == PAD) {
            // At most two, and only at the end of the last group.
            if (++padding > 2) return Invalid();
            quad <<= 6;
        } else {
            if (value == INVALID || padding > 0) return Invalid();
            quad = (quad << 6) | static_cast<std::uint32_t>(value);
        }
        if (++inQuad < 4) continue;
        out[written] = static_cast<std::uint8_t>(quad >> 16);
        out[written + 1] = static_cast<std::uint8_t>(quad >> 8);
        out[written + 2] = static_cast<std::uint8_t>(quad);
        written += 3;
        inQuad = 0;
        quad = 0;
    }
    if (inQuad != 0 || (padding > 0 && written == 0)) return Invalid();
    return written - padding;
}

}  // namespace Zelvin::Util
