#pragma once

#include <cstddef>

namespace Bench {

// Allocations through the global operator new since the program started. Linking this in
// replaces operator new for the whole program, so a benchmark can show a path allocates nothing.
[[nodiscard]] std::size_t AllocationCount();

}  // namespace Bench
