/*
 * Holds a file's raw bytes and hands them out either as they are or as a string, until release
 * empties both views.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Asset.h"

namespace Engine {

// Text or binary data (".txt", ".json", ".csv", ".bytes" files).
class TextAsset final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::TextAsset;

    explicit TextAsset(std::string name = {}, std::vector<std::uint8_t> bytes = {})
        : Asset(KIND, std::move(name)), _bytes(std::move(bytes)) {}

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    // Copies the bytes unchanged on each call, with no decoding, so embedded zeros and any byte
    // order mark stay in the string.
    [[nodiscard]] std::string Text() const { return std::string(_bytes.begin(), _bytes.end()); }

private:
    void ReleaseData() override { std::vector<std::uint8_t>().swap(_bytes); }

    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
