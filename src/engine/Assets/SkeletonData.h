/*
 * Carries a skeleton's serialised bytes unparsed from construction until release, after which
 * Bytes() is empty.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Asset.h"

namespace Engine {

// Serialised skeletal animation data, read by the skeleton runtime.
class SkeletonData final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::SkeletonData;

    SkeletonData(std::string name, std::vector<std::uint8_t> bytes)
        : Asset(KIND, std::move(name)), _bytes(std::move(bytes)) {}

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    // Swapping with an empty temporary frees the memory at once; clear() would keep the capacity.
    void ReleaseData() override { std::vector<std::uint8_t>().swap(_bytes); }

    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
