#pragma once

#include <functional>
#include <string>

#include "net/api/IAPIRequest.h"

namespace Zelvin::Networking::API {

// Answers a request locally; nothing implements it.
class ILocalAPIHandler {
public:
    using OnFinish = std::function<void(const std::string& response)>;
    virtual ~ILocalAPIHandler() = default;
    virtual void LocalProcess(IAPIRequest& request, OnFinish onFinish) = 0;
};

}  // namespace Zelvin::Networking::API
