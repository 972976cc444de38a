/*
 * Logs the failed expression and its place, flushes stderr because abort need not do so, and ends
 * the process without returning.
 */
#include "Base/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Base/Debug.h"

namespace Engine::Detail {

void AssertFailed(const char* expression, const char* file, int line) {
    std::string message =
        std::string("assertion failed: ") + expression + " at " + file + ":" + std::to_string(line);
    Debug::LogAssertion(message);
    std::fflush(stderr);
    std::abort();
}

}  // namespace Engine::Detail
