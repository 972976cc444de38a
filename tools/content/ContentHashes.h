#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

inline constexpr std::string_view CATALOGUE_NAME_SUFFIX = "_assetbundle_list";

// 64 lower-case hexadecimal digits.
std::string Sha256Hex(const std::uint8_t* data, std::size_t size);
std::string Sha256Hex(std::string_view text);

// The name a bundle file is stored and fetched under: SHA-256 of the bundle name's UTF-8 bytes
// followed by the stored bytes.
std::string AcceptanceHash(std::string_view bundleName, const std::vector<std::uint8_t>& storedBytes);

// The catalogue file of a catalogue type ("initial", "partial").
std::string CatalogueFileName(std::string_view catalogue);

// The storage scramble of asset-bundle files: the first min(size, maxLength) bytes XORed with
// the low byte of key + size, or of key alone when that byte is 0. Applying it twice restores.
void ScrambleBundle(std::vector<std::uint8_t>& bytes, int key, int maxLength);

}  // namespace Tools
