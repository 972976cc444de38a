#pragma once

#include <optional>
#include <utility>

#include "Net/WebRequest.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Networking::HTTP {

// Response headers; names match whatever their case (HTTP/2 and proxies lower-case them).
using ResponseHeaders = Engine::WebHeaders;

// A successful exchange: the status, the body and the response headers (none for packaged files).
struct ResponseData {
    int statusCode = 0;
    Bytes data;
    std::optional<ResponseHeaders> headers;

    ResponseData() = default;
    ResponseData(int statusCode, Bytes data, std::optional<ResponseHeaders> headers)
        : statusCode(statusCode), data(std::move(data)), headers(std::move(headers)) {}
};

}  // namespace Zelvin::Networking::HTTP
