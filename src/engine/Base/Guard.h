#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Base/Debug.h"

namespace Engine {

// Runs user code (a hook, a routine step, a predicate, a callback, a builder, a pump) so that
// nothing it throws leaves the caller: the exception, of any type, is logged with `context`
// through Debug::LogException. `context` is a text, or a callable that makes one (only called
// when something was thrown, so a hot loop pays nothing for it). True when `body` returned.
// Always inlined: it wraps per-routine and per-behaviour steps of the frame loop, where a call
// more costs more than the work.
template <class Context, class F>
[[gnu::always_inline]] inline bool RunGuarded(Context&& context, F&& body) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        if constexpr (std::is_invocable_v<Context&>) {
            Debug::LogCurrentException(std::string(context()));
        } else {
            Debug::LogCurrentException(std::string_view(context));
        }
        return false;
    }
}

}  // namespace Engine
