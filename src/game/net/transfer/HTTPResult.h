#pragma once

namespace Zelvin::Networking::HTTP {

// How one exchange ended. The connectors produce Error, Aborted and TimedOut.
enum class HTTPResult {
    Success = 0,
    Error = 1,
    Aborted = 2,
    TimedOut = 3,
    NotReachable = 4,
    ServerError = 500
};

}  // namespace Zelvin::Networking::HTTP
