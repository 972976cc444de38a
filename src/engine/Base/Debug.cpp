/*
 * Sends each log message to one sink, or to stderr when none is set, and then to the registered
 * handlers. The short calls all end in Debug::Write; the LogException forms also pass it a stack
 * trace from StackTraceText, while the others leave the trace empty. Sink, handlers and the token
 * counter share one LogState, and the token returned by AddLogReceived is what ties a later
 * removal to its handler.
 */
#include "Base/Debug.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Base/ProcessState.h"

namespace Engine {
namespace {

struct Handler {
    int token;
    Debug::LogReceived callback;
};

struct LogState {
    Debug::Sink sink;
    std::vector<Handler> handlers;
    // Only grows, even across Reset, so a token kept from before never matches a newer handler.
    int nextToken = 1;
};

LogState& State() {
    return ProcessState<LogState>();
}

bool IsRegistered(const LogState& state, int token) {
    for (const auto& handler : state.handlers) {
        if (handler.token == token) return true;
    }
    return false;
}

void WriteStderr(LogType type, std::string_view message) {
    // The precision bounds the print, because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Log";
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogAssertion(std::string_view message) {
    Write(LogType::Assert, message);
}
void Debug::LogException(const std::exception& exception) {
    // Skipping one frame leaves this method out, so the trace starts at its caller.
    Write(LogType::Exception, exception.what(), StackTraceText(1));
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message, StackTraceText(1));
}
void Debug::LogException(std::exception_ptr exception, std::string_view context) {
    std::string text;
    try {
        // A null pointer must not be rethrown, so it falls through to the text "no exception".
        if (exception) std::rethrow_exception(exception);
        text = "no exception";
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "unknown exception";
    }
    // For example, "bad id" caught in "a frame hook" becomes "bad id (in a frame hook)".
    if (!context.empty()) {
        text += " (in ";
        text += context;
        text += ')';
    }
    Write(LogType::Exception, text, StackTraceText(1));
}

void Debug::LogCurrentException(std::string_view context) {
    LogException(std::current_exception(), context);
}

std::string StackTraceText(int skip) {
    constexpr int MAX_FRAMES = 64;
    void* frames[MAX_FRAMES];
    int count = backtrace(frames, MAX_FRAMES);
    std::string out;
    int shown = 0;
    // Frame 0 is this function, so skip 0 starts at frame 1 and skip 1 at frame 2. A negative skip
    // counts as 0, and one deeper than the stack gives an empty text.
    for (int i = 1 + std::max(skip, 0); i < count; ++i) {
        out += '#';
        out += std::to_string(shown++);
        out += ' ';
        Dl_info info{};
        if (dladdr(frames[i], &info) != 0 && info.dli_sname) {
            int status = 0;
            // The demangler allocates with malloc, so its result goes back through free. It fails
            // on plain C names, which are then printed as they stand.
            std::unique_ptr<char, decltype(&std::free)> demangled(
                abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
            out += status == 0 && demangled ? demangled.get() : info.dli_sname;
            char offset[32];
            std::snprintf(offset, sizeof offset, "+0x%zx",
                          static_cast<std::size_t>(static_cast<const char*>(frames[i]) -
                                                   static_cast<const char*>(info.dli_saddr)));
            out += offset;
        } else {
            char address[32];
            std::snprintf(address, sizeof address, "%p", frames[i]);
            // With no symbol known, the line shows module(address), or the bare address when the
            // module is unknown too.
            out += info.dli_fname ? std::string(info.dli_fname) + "(" + address + ")" : std::string(address);
        }
        out += '\n';
    }
    return out;
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    auto& state = State();
    if (state.sink) {
        // The sink gets no stack trace; only the handlers below do.
        state.sink(type, message);
    } else {
        WriteStderr(type, message);
    }
    // Snapshot: a handler may register or remove handlers. One added now hears the next message;
    // one removed now (by itself or another) is skipped.
    auto handlers = state.handlers;
    for (auto& handler : handlers) {
        if (!handler.callback || !IsRegistered(state, handler.token)) continue;
        handler.callback(message, stackTrace, type);
    }
}

void Debug::SetSink(Sink sink) {
    State().sink = std::move(sink);
}

int Debug::AddLogReceived(LogReceived handler) {
    auto& state = State();
    int token = state.nextToken++;
    state.handlers.push_back({token, std::move(handler)});
    return token;
}

void Debug::RemoveLogReceived(int token) {
    auto& handlers = State().handlers;
    std::erase_if(handlers, [token](const Handler& h) { return h.token == token; });
}

void Debug::Reset() {
    auto& state = State();
    state.sink = nullptr;
    state.handlers.clear();
}

}  // namespace Engine
