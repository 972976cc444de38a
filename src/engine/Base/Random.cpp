/*
 * Draws random numbers for the whole process from one shared state. The integer and float ranges
 * all take their bits from NextUInt, which asks the replacement source if there is one and
 * otherwise the xorshift engine, seeded on the first draw. One more draw anywhere therefore shifts
 * every later result of a seeded sequence.
 */
#include "Base/Random.h"

#include <random>

#include "Base/ProcessState.h"

namespace Engine {
namespace {

// xorshift128: small, fast and good enough for gameplay draws.
struct Xorshift128 {
    std::uint32_t x = 0, y = 0, z = 0, w = 0;

    void Seed(std::uint32_t seed) {
        x = seed;
        y = x * 1812433253u + 1u;
        z = y * 1812433253u + 1u;
        w = z * 1812433253u + 1u;
        // An all-zero state would make Next return 0 forever.
        if ((x | y | z | w) == 0) w = 1;
    }
    std::uint32_t Next() {
        std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

struct RandomState {
    Xorshift128 engine;
    bool seeded = false;
    Random::Source source;
};

RandomState& State() {
    return ProcessState<RandomState>();
}

}  // namespace

std::uint32_t Random::NextUInt() {
    auto& state = State();
    if (state.source) return state.source();
    if (!state.seeded) {
        std::random_device device;
        state.engine.Seed(device());
        state.seeded = true;
    }
    return state.engine.Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span from INT_MIN to INT_MAX does not fit an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps 32 random bits onto the span without the bias of a modulo.
    auto offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    // For Range(0, 10), a draw of 0x80000000 gives 5 and the largest draw gives 9, so the upper
    // end is never reached.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(offset));
}

float Random::Value() {
    // 23 bits fit a float exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    // This form gives both ends exactly at t = 0 and t = 1.
    return minInclusive * (1.0f - t) + maxInclusive * t;
}

void Random::InitState(std::uint32_t seed) {
    auto& state = State();
    // A source left in place would hide the seeded engine.
    state.source = nullptr;
    state.engine.Seed(seed);
    state.seeded = true;
}

void Random::SetSource(Source source) {
    State().source = std::move(source);
}

void Random::Reset() {
    auto& state = State();
    state.source = nullptr;
    state.seeded = false;
}

}  // namespace Engine
