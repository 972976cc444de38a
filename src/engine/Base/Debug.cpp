#include "Base/Debug.h"

#include <cstdio>
#include <vector>

namespace Engine {
namespace {

struct Handler {
    int token;
    Debug::LogReceived callback;
};

struct LogState {
    Debug::Sink sink;
    std::vector<Handler> handlers;
    int nextToken = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

bool IsRegistered(const LogState& state, int token) {
    for (const auto& handler : state.handlers) {
        if (handler.token == token) return true;
    }
    return false;
}

void WriteStderr(LogType type, std::string_view message) {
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
    Write(LogType::Exception, exception.what());
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    auto& state = State();
    if (state.sink) {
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
