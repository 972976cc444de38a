#pragma once

#include <cstdint>

#include "net/transfer/IDownloadParamSetter.h"

namespace Zelvin::Networking::Download {

// The engine's web requests need no connection limit of their own: the queue keeps to it.
class KilnWebRequestDownloadParamSetter final : public IDownloadParamSetter {
public:
    void SetMaxConnection(std::uint8_t) override {}
};

}  // namespace Zelvin::Networking::Download
