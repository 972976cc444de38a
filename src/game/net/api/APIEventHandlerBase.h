/*
 * Lets a handler override just the events it needs and stay silent on the rest. The false votes
 * are neutral, because APIEventHandlerContainer ORs them together: an event left alone here never
 * asks for a skip, and never cancels another handler's.
 */
#pragma once

#include <string>

#include "net/api/IAPIEventHandler.h"

namespace Zelvin::Networking::API {

// Every event does nothing; the votes are false.
class APIEventHandlerBase : public IAPIEventHandler {
public:
    bool OnAPISuccess(IAPIRequest&) override { return false; }
    bool OnAPIError(IAPIRequest&, const APIErrorResponseData&) override { return false; }
    void OnNotReachable(IAPIRequest&) override {}
    void OnResourcesUpdate(IAPIRequest&, const std::string&) override {}
    void OnApplicationUpdate(IAPIRequest&, const std::string&) override {}
    void OnPreConnect(IAPIRequest&) override {}
    void OnPostConnect(IAPIRequest&) override {}
    void OnMaintenance(IAPIRequest&, const std::string&) override {}
    void OnPartialMaintenance(IAPIRequest&, int, const std::string&) override {}
};

}  // namespace Zelvin::Networking::API
