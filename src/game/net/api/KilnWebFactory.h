#pragma once

#include <memory>

#include "net/api/IAPISystemFactory.h"
#include "net/api/KilnWebAPIConnector.h"
#include "net/api/KilnWebInitializer.h"

namespace Zelvin::Networking::API {

// The back end in use: API connectors over the engine's web request.
class KilnWebFactory final : public IAPISystemFactory {
public:
    std::unique_ptr<IAPIInitializer> CreateInitializer() override {
        return std::make_unique<KilnWebInitializer>();
    }
    std::unique_ptr<IAPIConnector> CreateConnector(const std::shared_ptr<IAPIRequest>& request) override {
        return std::make_unique<KilnWebAPIConnector>(request);
    }
};

}  // namespace Zelvin::Networking::API
