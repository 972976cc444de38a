#pragma once

namespace Zelvin::Networking::API {

// Result codes the client itself looks at; any other code of the server is routed as an ordinary
// error.
enum class APIErrorCode {
    NONE = 0,
    UNKNOWN_ERROR = -1,
    SESSION_EXPIRED = 102200,
    APPLICATION_UPDATE = 109001,
    RESOURCE_UPDATE = 9002,
    MAINTENANCE = 9003,
    PARTIAL_MAINTENANCE_RANGE_BEGIN = 9100,
    PARTIAL_MAINTENANCE_RANGE_END = 9199,
    VALIDATION_ERROR = 900000,
    DESERIALIZE_ERROR = 900001,
};

}  // namespace Zelvin::Networking::API
