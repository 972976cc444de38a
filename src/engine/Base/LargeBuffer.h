#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// Makes room for at least `capacity` bytes without writing them. Large buffers are backed by
// huge pages where the system allows it: filling tens of megabytes of fresh memory otherwise
// costs a page fault every 4 KiB, and freeing it a page-table walk of the same length.
void ReserveLargeBuffer(std::vector<std::uint8_t>& bytes, std::size_t capacity);

// Appends `size` bytes, growing the buffer by doubling through ReserveLargeBuffer.
void AppendToLargeBuffer(std::vector<std::uint8_t>& bytes, const std::uint8_t* data, std::size_t size);

}  // namespace Engine
