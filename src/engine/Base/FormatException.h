#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A text or a format string that does not have the expected form (the .NET exception of the same
// name). Thrown by the throwing parse and format functions; the Try forms never throw it.
class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
