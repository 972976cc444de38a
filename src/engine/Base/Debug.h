#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine log. Messages go to one sink (stderr unless replaced) and to every log-received
// handler. Handlers run in registration order, on the calling thread.
class Debug {
public:
    using Sink = std::function<void(LogType type, std::string_view message)>;
    using LogReceived =
        std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssertion(std::string_view message);
    static void LogException(const std::exception& exception);
    static void LogException(std::string_view message);
    // Any caught exception (std:: or not), its text prefixed by where it was caught.
    static void LogException(std::exception_ptr exception, std::string_view context);
    // The exception being handled (call inside a catch block only).
    [[gnu::cold]] static void LogCurrentException(std::string_view context);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Replaces the sink; an empty sink restores stderr.
    static void SetSink(Sink sink);
    [[nodiscard]] static int AddLogReceived(LogReceived handler);
    static void RemoveLogReceived(int token);
    static void Reset();
};

const char* LogTypeName(LogType type);

// The calling thread's stack, one frame a line ("#n symbol+offset"), innermost first after
// skipping `skip` frames of the caller. Symbol names need the program linked with -rdynamic.
std::string StackTraceText(int skip = 0);

}  // namespace Engine
