/*
 * Gives the inert local back end a set-up step that does nothing.
 */
#pragma once

#include "net/api/IAPIInitializer.h"

namespace Zelvin::Networking::API {

class LocalAPIInitializer final : public IAPIInitializer {
public:
    void Initialize() override {}
};

}  // namespace Zelvin::Networking::API
