#include "Base/LargeBuffer.h"

#include <sys/mman.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;
// Below this the few page faults saved do not pay for the advice.
constexpr std::size_t ADVISE_FROM = std::size_t{8} << 20;
constexpr std::size_t FIRST_GROWTH = std::size_t{64} << 10;

}  // namespace

void ReserveLargeBuffer(std::vector<std::uint8_t>& bytes, std::size_t capacity) {
    if (capacity <= bytes.capacity()) return;
    bytes.reserve(capacity);
    if (bytes.capacity() < ADVISE_FROM) return;
    // Only whole huge pages inside the buffer: the advice never reaches memory it does not own.
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (begin + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t last = (begin + bytes.capacity()) & ~(HUGE_PAGE - 1);
    // A hint: without huge pages the buffer works the same.
    if (last > first) (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void AppendToLargeBuffer(std::vector<std::uint8_t>& bytes, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::size_t needed = bytes.size() + size;
    if (needed > bytes.capacity())
        ReserveLargeBuffer(bytes, std::max({needed, bytes.capacity() * 2, FIRST_GROWTH}));
    bytes.insert(bytes.end(), data, data + size);
}

}  // namespace Engine
