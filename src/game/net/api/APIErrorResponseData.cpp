/*
 * Builds the error from one of its two sources and picks the matching text; a transport failure
 * keeps result 0, so its code matches no APIErrorCode failure.
 */
#include "net/api/APIErrorResponseData.h"

#include <utility>

namespace Zelvin::Networking::API {

APIErrorResponseData::APIErrorResponseData(HTTP::ErrorResponseData httpError)
    : httpError(std::move(httpError)) {}

APIErrorResponseData::APIErrorResponseData(int result, std::string message)
    : result(result), apiError(std::move(message)) {}

const std::string& APIErrorResponseData::message() const {
    return httpError ? httpError->message : apiError;
}

}  // namespace Zelvin::Networking::API
