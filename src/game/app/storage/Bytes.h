#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Zelvin {

// File contents, digests and cipher texts.
using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

}  // namespace Zelvin
