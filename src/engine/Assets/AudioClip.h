#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Asset.h"

namespace Engine {

// Encoded sound data; the audio area decodes it. `Format()` is a tag such as "wav" or "ogg".
class AudioClip final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::AudioClip;

    AudioClip(std::string name, std::vector<std::uint8_t> bytes, std::string format)
        : Asset(KIND, std::move(name)), _bytes(std::move(bytes)), _format(std::move(format)) {}

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    [[nodiscard]] const std::string& Format() const { return _format; }

private:
    void ReleaseData() override { std::vector<std::uint8_t>().swap(_bytes); }

    std::vector<std::uint8_t> _bytes;
    std::string _format;
};

}  // namespace Engine
