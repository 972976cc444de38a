#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "net/transfer/HTTPResult.h"

namespace Zelvin::Networking::HTTP {

// A failed exchange: the HTTP status as far as one was received, a text and the kind of failure.
struct ErrorResponseData {
    std::int64_t statusCode = 0;
    std::string message;
    HTTPResult result = HTTPResult::Error;

    ErrorResponseData() = default;
    ErrorResponseData(std::int64_t statusCode, std::string message, HTTPResult result)
        : statusCode(statusCode), message(std::move(message)), result(result) {}
};

}  // namespace Zelvin::Networking::HTTP
