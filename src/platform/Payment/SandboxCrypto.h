#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Payment::SandboxCrypto {

// Base64 (RFC 4648, padded) of HMAC-SHA256(key, text).
std::string HmacSha256Base64(std::string_view key, std::string_view text);
// Lower-case hex of PBKDF2-HMAC-SHA256 (32 bytes).
std::string Pbkdf2Sha256Hex(std::string_view password, std::string_view salt, int iterations);
std::string Sha256Hex(std::string_view text);
// `count` random bytes from the system's generator, as lower-case hex.
std::string RandomHex(std::size_t count);
// `length` random characters of `alphabet`.
std::string RandomText(std::size_t length, std::string_view alphabet);
// Comparison whose time does not depend on where the texts differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace Platform::Payment::SandboxCrypto
