#pragma once

#include <optional>

#include "net/transfer/ErrorResponseData.h"

namespace Zelvin::Networking::DownloadAsset {

// Codes carried by every download and load failure, passed unchanged to the error callbacks.
enum class ErrorType {
    None = 0,
    Prepare = 100,
    CSVParseFailed = 101,
    ManifestNotFind = 102,
    ManifestLoadFailed = 103,
    Download = 200,
    Timeout = 201,
    Error403 = 202,
    Error404 = 203,
    Aborted = 204,
    ValidateFailed = 205,
    Load = 300,
    NotExistsBundleInCache = 301,
    LoadFailedBundle = 302,
    Common = 10000,
    NotFindBundle = 10001,
    DependencyInitialToPartial = 10002,
    Unknown = 10003,
};

// The one rule for transfer failures, tested in this order: timed out, aborted, 403, 404, else
// Unknown (also for a failure without a record).
inline ErrorType ToErrorType(const std::optional<HTTP::ErrorResponseData>& error) {
    if (!error) return ErrorType::Unknown;
    if (error->result == HTTP::HTTPResult::TimedOut) return ErrorType::Timeout;
    if (error->result == HTTP::HTTPResult::Aborted) return ErrorType::Aborted;
    if (error->statusCode == 403) return ErrorType::Error403;
    if (error->statusCode == 404) return ErrorType::Error404;
    return ErrorType::Unknown;
}

}  // namespace Zelvin::Networking::DownloadAsset
