#pragma once

#include <string>

#include "app/ObjectContainer.h"
#include "net/api/IAPIEventHandler.h"

namespace Zelvin::Networking::API {

// The registered handlers, each once, told in registration order. Borrowed: a handler removes
// itself before it goes. Every handler hears every event, also after one voted to skip.
class APIEventHandlerContainer : public Util::ObjectContainer<IAPIEventHandler*> {
public:
    bool InvokeAPISuccessCallBack(IAPIRequest& request);
    bool InvokeAPIErrorCallBack(IAPIRequest& request, const APIErrorResponseData& errorResponse);
    void InvokeNotReachableCallBack(IAPIRequest& request);
    void InvokeResourcesUpdateCallBack(IAPIRequest& request, const std::string& message);
    void InvokeApplicationUpdateCallBack(IAPIRequest& request, const std::string& message);
    void InvokePreConnectCallBack(IAPIRequest& request);
    void InvokePostConnectCallBack(IAPIRequest& request);
    void InvokeMaintenanceCallBack(IAPIRequest& request, const std::string& message);
    void InvokePartialMaintenanceCallBack(IAPIRequest& request, int errorCode, const std::string& message);
};

}  // namespace Zelvin::Networking::API
