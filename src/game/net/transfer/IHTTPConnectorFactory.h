#pragma once

#include <memory>
#include <string>

#include "net/transfer/HTTPMethod.h"
#include "net/transfer/IConnector.h"

namespace Zelvin::Networking::HTTP {

class IHTTPConnectorFactory {
public:
    virtual ~IHTTPConnectorFactory() = default;
    virtual std::shared_ptr<IConnector> CreateConnector(std::string url, HTTPMethod method) = 0;
};

}  // namespace Zelvin::Networking::HTTP
