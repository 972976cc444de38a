#pragma once

#include <cstddef>

namespace TestSupport {

// Allocations through the global operator new since the program started. Linking this in
// replaces operator new for the whole program, so a test or a benchmark can show that a path
// allocates nothing.
[[nodiscard]] std::size_t AllocationCount();

}  // namespace TestSupport

namespace Bench {
using TestSupport::AllocationCount;
}  // namespace Bench
