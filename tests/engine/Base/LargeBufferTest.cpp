/*
 * Checks that ReserveLargeBuffer and AppendToLargeBuffer change only a vector's storage and never
 * its bytes. Each case appends numbered pieces and compares the result with a plain vector filled
 * by insert.
 */
#include "Base/LargeBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> Counting(std::size_t size, std::uint8_t start) {
    std::vector<std::uint8_t> bytes(size);
    // The values wrap at 256: from 3 they run 3, 10, 17 and on. As 7 is odd, a pattern repeats
    // only after 256 bytes, so lost or shifted bytes show up.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(start + i * 7);
    return bytes;
}

// Pieces of a body of unknown length, from small ones to ones past the huge-page threshold: the
// buffer keeps every byte in order whatever the reservation did.
TEST(LargeBuffer, AppendsKeepEveryByteAcrossGrowth) {
    struct Case {
        std::size_t reserved;
        std::vector<std::size_t> pieces;
    };
    const Case cases[] = {
        {0, {1, 10, 65535, 2, 70000}},
        {0, {std::size_t{3} << 20, std::size_t{6} << 20, 1, std::size_t{9} << 20}},
        {std::size_t{16} << 20, {std::size_t{16} << 20, 5}},
        {100, {0, 100, 0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> buffer;
        Engine::ReserveLargeBuffer(buffer, c.reserved);
        EXPECT_GE(buffer.capacity(), c.reserved);
        EXPECT_TRUE(buffer.empty());
        std::vector<std::uint8_t> expected;
        std::uint8_t start = 1;
        for (std::size_t piece : c.pieces) {
            // Each piece starts at another value, so pieces in the wrong order would be noticed
            // too.
            auto bytes = Counting(piece, start++);
            Engine::AppendToLargeBuffer(buffer, bytes.data(), bytes.size());
            expected.insert(expected.end(), bytes.begin(), bytes.end());
        }
        EXPECT_TRUE(buffer == expected) << c.pieces.size();
    }
}

TEST(LargeBuffer, ReservingLessThanHeldKeepsTheContent) {
    auto bytes = Counting(1000, 3);
    auto buffer = bytes;
    // Asking for less than the 1000 bytes held must not cut anything off; the next call then has
    // to carry them into a larger block.
    Engine::ReserveLargeBuffer(buffer, 10);
    Engine::ReserveLargeBuffer(buffer, std::size_t{12} << 20);
    EXPECT_TRUE(buffer == bytes);
}

}  // namespace
