#pragma once

#include "net/api/APIConnector.h"
#include "net/transfer/KilnWebRequestConnectorFactory.h"

namespace Zelvin::Networking::API {

// The API connector over the engine's web request.
class KilnWebAPIConnector final : public APIConnector<HTTP::KilnWebRequestConnectorFactory> {
public:
    using APIConnector::APIConnector;
};

}  // namespace Zelvin::Networking::API
