#pragma once

#include <string>
#include <utility>

#include "net/transfer/KilnWebRequestConnector.h"

namespace Zelvin::Networking::HTTP {

// Keeps the body in memory; the success data is the body.
class KilnWebRequestBufferConnector final : public KilnWebRequestConnector {
public:
    KilnWebRequestBufferConnector(std::string url, HTTPMethod method)
        : KilnWebRequestConnector(std::move(url), method) {}

protected:
    void CreateDownloadHandler() override {}
};

}  // namespace Zelvin::Networking::HTTP
