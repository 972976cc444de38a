#pragma once

#include <cstdint>

namespace Zelvin::Networking::Download {

// Passes the connection limit to the transfer back end.
class IDownloadParamSetter {
public:
    virtual ~IDownloadParamSetter() = default;
    virtual void SetMaxConnection(std::uint8_t maxConnection) = 0;
};

}  // namespace Zelvin::Networking::Download
