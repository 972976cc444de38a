#pragma once

#include <string>

namespace Zelvin::Networking::API {

// A request carrying a GUID of its own for the key exchange (32 lower-case hex digits).
class IAPIRequestWithGUID {
public:
    virtual ~IAPIRequestWithGUID() = default;
    [[nodiscard]] virtual const std::string& guid() const = 0;
};

}  // namespace Zelvin::Networking::API
