#pragma once

#include <string>

#include "net/api/APIErrorResponseData.h"
#include "net/api/IAPIRequest.h"

namespace Zelvin::Networking::API {

// An app-wide observer of every request. For one request: OnPreConnect, then OnPostConnect when it
// leaves the queue, then exactly one of OnAPISuccess, OnAPIError or a special-code event; without
// network only OnPostConnect and OnNotReachable.
class IAPIEventHandler {
public:
    virtual ~IAPIEventHandler() = default;
    // True: skip the sender's success callback.
    virtual bool OnAPISuccess(IAPIRequest& request) = 0;
    // True: skip the sender's error callback.
    virtual bool OnAPIError(IAPIRequest& request, const APIErrorResponseData& errorResponse) = 0;
    virtual void OnNotReachable(IAPIRequest& request) = 0;
    virtual void OnResourcesUpdate(IAPIRequest& request, const std::string& message) = 0;
    virtual void OnApplicationUpdate(IAPIRequest& request, const std::string& message) = 0;
    virtual void OnPreConnect(IAPIRequest& request) = 0;
    virtual void OnPostConnect(IAPIRequest& request) = 0;
    virtual void OnMaintenance(IAPIRequest& request, const std::string& message) = 0;
    virtual void OnPartialMaintenance(IAPIRequest& request, int errorCode, const std::string& message) = 0;
};

}  // namespace Zelvin::Networking::API
