#pragma once

#include <memory>

#include "net/api/IAPISystemFactory.h"
#include "net/api/LocalAPIConnector.h"
#include "net/api/LocalAPIInitializer.h"

namespace Zelvin::Networking::API {

// An inert back end beside the real one; no setting selects it.
class LocalAPIFactory final : public IAPISystemFactory {
public:
    std::unique_ptr<IAPIInitializer> CreateInitializer() override {
        return std::make_unique<LocalAPIInitializer>();
    }
    std::unique_ptr<IAPIConnector> CreateConnector(const std::shared_ptr<IAPIRequest>&) override {
        return std::make_unique<LocalAPIConnector>();
    }
};

}  // namespace Zelvin::Networking::API
