#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Message authentication, Base64 and the system's secure random bytes, for every area that signs
// or encodes. Text goes in as its bytes.
namespace Engine::Crypto {

using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The 20-byte HMAC-SHA1 and 32-byte HMAC-SHA256 (RFC 2104) of data under key.
std::vector<std::uint8_t> HmacSha1(ByteView key, ByteView data);
std::vector<std::uint8_t> HmacSha256(ByteView key, ByteView data);

// Standard alphabet with padding (RFC 4648 section 4).
std::string Base64Encode(ByteView bytes);
// Only the standard alphabet with correct padding; blanks and anything else refuse the text.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

// `count` bytes from the system's cryptographic generator; none when it cannot give them.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> RandomBytes(std::size_t count);

}  // namespace Engine::Crypto
