#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// The engine's uniform random source: one process-wide generator, seeded from the system on first
// use. InitState makes the sequence reproducible; SetSource replaces the generator in tests.
class Random {
public:
    using Source = std::function<std::uint32_t()>;

    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    static float Value();
    static std::uint32_t NextUInt();

    static void InitState(std::uint32_t seed);
    // Every draw comes from `source` until Reset or InitState.
    static void SetSource(Source source);
    // Back to the built-in generator, freshly seeded from the system.
    static void Reset();
};

}  // namespace Engine
