/*
 * Lets calling code get a set-up object and one connector per request without naming the back end
 * behind them. The caller owns both.
 */
#pragma once

#include <memory>

#include "net/api/IAPIConnector.h"
#include "net/api/IAPIInitializer.h"

namespace Zelvin::Networking::API {

// A connection back end.
class IAPISystemFactory {
public:
    virtual ~IAPISystemFactory() = default;
    virtual std::unique_ptr<IAPIInitializer> CreateInitializer() = 0;
    virtual std::unique_ptr<IAPIConnector> CreateConnector(const std::shared_ptr<IAPIRequest>& request) = 0;
};

}  // namespace Zelvin::Networking::API
