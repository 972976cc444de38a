/*
 * Lets a caller run an initialisation step without knowing its concrete type.
 */
#pragma once

namespace Zelvin::Networking::API {

class IAPIInitializer {
public:
    virtual ~IAPIInitializer() = default;
    virtual void Initialize() = 0;
};

}  // namespace Zelvin::Networking::API
