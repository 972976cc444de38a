/*
 * Constructors of the parse error; only the last one stores an inner exception, and
 * InnerException() is null after the other two.
 */
#include "masterdata/parsers/ParseFailedException.h"

#include <utility>

namespace Zelvin::DTO {

ParseFailedException::ParseFailedException()
    : std::runtime_error("Exception of type 'Zelvin.DTO.ParseFailedException' was thrown.") {}

ParseFailedException::ParseFailedException(const std::string& message) : std::runtime_error(message) {}

// Holding the pointer keeps the original exception alive for rethrowing.
ParseFailedException::ParseFailedException(const std::string& message, std::exception_ptr innerException)
    : std::runtime_error(message), _innerException(std::move(innerException)) {}

}  // namespace Zelvin::DTO
