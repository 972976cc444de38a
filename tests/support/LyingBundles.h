#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Assets/AssetBundleBuilder.h"
#include "Assets/AssetBundleFormat.h"

// Bundles whose archive claims more than a reader may take, as a hostile content host would
// serve them (with a hash in its catalogue that matches).
namespace TestSupport::LyingBundles {

inline constexpr std::uint32_t MIB = 1u << 20;

inline void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The archive with `entry`'s sizes in its local and central headers replaced (a field given 0
// keeps its value).
inline std::vector<std::uint8_t> WithClaimedSizes(std::vector<std::uint8_t> bytes, const std::string& entry,
                                                  std::uint32_t stored, std::uint32_t inflated) {
    struct Header {
        std::uint8_t kind;  // the signature's third byte
        std::size_t sizes;  // offset of the stored size; the inflated size follows
        std::size_t nameLength;
        std::size_t name;
    };
    int patched = 0;
    for (const Header& h : {Header{3, 18, 26, 30}, Header{1, 20, 28, 46}}) {
        for (std::size_t at = 0; at + h.name <= bytes.size(); ++at) {
            if (bytes[at] != 'P' || bytes[at + 1] != 'K' || bytes[at + 2] != h.kind ||
                bytes[at + 3] != h.kind + 1)
                continue;
            const std::size_t length = bytes[at + h.nameLength] | (bytes[at + h.nameLength + 1] << 8);
            if (at + h.name + length > bytes.size() ||
                std::string(bytes.begin() + static_cast<long>(at + h.name),
                            bytes.begin() + static_cast<long>(at + h.name + length)) != entry)
                continue;
            if (stored) PutU32(bytes, at + h.sizes, stored);
            if (inflated) PutU32(bytes, at + h.sizes + 4, inflated);
            ++patched;
        }
    }
    EXPECT_EQ(patched, 2) << entry;
    return bytes;
}

inline std::vector<std::uint8_t> NoiseBytes(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    return bytes;
}

// A small bundle with a deflated entry (data/0) and a stored one (data/1).
inline std::vector<std::uint8_t> Honest(const std::string& name) {
    Engine::AssetBundleBuilder builder(name);
    builder.AddBytes("text", std::vector<std::uint8_t>(4096, 'a'));
    builder.AddBytes("plain", NoiseBytes(200, 1));
    return builder.Build().Value();
}

// Five deflated entries that each claim 60 MiB, within what deflate could give: 300 MiB in all.
inline std::vector<std::uint8_t> SummingPastTheTotal(const std::string& name) {
    Engine::AssetBundleBuilder builder(name);
    for (int i = 0; i < 5; ++i)
        builder.AddBytes("part" + std::to_string(i), NoiseBytes(80 * 1024, 10u + static_cast<unsigned>(i)));
    auto bytes = builder.Build().Value();
    for (std::size_t i = 0; i < 5; ++i)
        bytes = WithClaimedSizes(std::move(bytes), Engine::Detail::BundleDataEntry(i), 0, 60 * MIB);
    return bytes;
}

// A true zip bomb: 65 MiB of zeros deflated to some 64 KiB.
inline std::vector<std::uint8_t> Bomb(const std::string& name) {
    Engine::AssetBundleBuilder builder(name);
    builder.AddBytes("zeros", std::vector<std::uint8_t>(65 * MIB, 0));
    return builder.Build().Value();
}

}  // namespace TestSupport::LyingBundles
