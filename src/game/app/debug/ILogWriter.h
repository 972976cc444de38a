#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zelvin::Debug {

// A message of the debug logger: any value, kept as its text, remembering whether it was a text.
struct LogMessage {
    std::string text;
    bool isText = false;

    LogMessage(std::string value) : text(std::move(value)), isText(true) {}    // NOLINT: implicit on purpose
    LogMessage(std::string_view value) : text(value), isText(true) {}          // NOLINT
    LogMessage(const char* value) : text(value ? value : ""), isText(true) {}  // NOLINT
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) LogMessage(const T& value)
        : isText(false) {  // NOLINT
        std::ostringstream out;
        out << value;
        text = out.str();
    }
};

// One destination of the debug logger.
class ILogWriter {
public:
    virtual ~ILogWriter() = default;
    virtual void OnLog(const LogMessage& msg) = 0;
    virtual void OnLogWarning(const LogMessage& msg) = 0;
    virtual void OnLogError(const LogMessage& msg) = 0;
};

}  // namespace Zelvin::Debug
