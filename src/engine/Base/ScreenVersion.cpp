/*
 * Keeps one process-wide count, starting at 1, that Bump raises and Value reads back.
 */
#include "Base/ScreenVersion.h"

#include "Base/ProcessState.h"

namespace Engine {
namespace {
struct Counter {
    std::uint64_t value = 1;
};
}  // namespace

std::uint64_t ScreenVersion::Value() {
    return ProcessState<Counter>().value;
}

void ScreenVersion::Bump() {
    ++ProcessState<Counter>().value;
}

}  // namespace Engine
