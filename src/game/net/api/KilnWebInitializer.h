#pragma once

#include "net/api/IAPIInitializer.h"

namespace Zelvin::Networking::API {

// The engine's web requests need no set-up.
class KilnWebInitializer final : public IAPIInitializer {
public:
    void Initialize() override {}
};

}  // namespace Zelvin::Networking::API
