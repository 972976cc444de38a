#pragma once

#include "net/api/IAPIConnector.h"

namespace Zelvin::Networking::API {

// Sees each new API connector before it sends.
class IAPIInterruptHandler {
public:
    virtual ~IAPIInterruptHandler() = default;
    virtual void InterruptconnecterInitialize(IAPIConnector& connecter) = 0;
};

}  // namespace Zelvin::Networking::API
