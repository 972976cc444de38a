#pragma once

#include <memory>
#include <string>

#include "net/transfer/IHTTPConnectorFactory.h"

namespace Zelvin::Networking::HTTP {

// Buffer connectors over the engine's web request.
class KilnWebRequestConnectorFactory final : public IHTTPConnectorFactory {
public:
    std::shared_ptr<IConnector> CreateConnector(std::string url, HTTPMethod method) override;
};

}  // namespace Zelvin::Networking::HTTP
