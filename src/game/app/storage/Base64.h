#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Util {

// Standard Base64 with padding (RFC 4648), as the server and the key texts use it.
class Base64 {
public:
    static std::string Encode(ByteSpan bytes);
    // Blanks and line breaks are ignored; anything else that is not Base64 is an error.
    static Engine::Result<Bytes> Decode(std::string_view text);
    // The same decoding into `out`, which has room for DecodedCapacity(text.size()) bytes; the
    // length of the bytes.
    static Engine::Result<std::size_t> DecodeInto(std::string_view text, std::uint8_t* out);
    static constexpr std::size_t DecodedCapacity(std::size_t textSize) { return textSize / 4 * 3 + 3; }
};

}  // namespace Zelvin::Util
