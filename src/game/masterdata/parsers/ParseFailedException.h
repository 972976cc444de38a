#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Zelvin::DTO {

// Raised for malformed table text; callers such as the story player and the catalogue catch it.
class ParseFailedException : public std::runtime_error {
public:
    ParseFailedException();
    explicit ParseFailedException(const std::string& message);
    ParseFailedException(const std::string& message, std::exception_ptr innerException);

    const std::exception_ptr& InnerException() const noexcept { return _innerException; }

private:
    std::exception_ptr _innerException;
};

}  // namespace Zelvin::DTO
