#pragma once

// Checks a programming error. Never used to check outside input.
// Active unless CLIENT_NO_ASSERTS is defined (release builds keep it on; it is cheap).
#ifdef CLIENT_NO_ASSERTS
#define CLIENT_ASSERT(condition) ((void)0)
#else
#define CLIENT_ASSERT(condition) \
    ((condition) ? (void)0 : ::Engine::Detail::AssertFailed(#condition, __FILE__, __LINE__))
#endif

namespace Engine::Detail {
[[noreturn]] void AssertFailed(const char* expression, const char* file, int line);
}
