/*
 * Passes each event to every registered handler in turn and, for success and error, merges their
 * votes into one. The handlers come from objects() of the base container, and ForEach does the
 * walking for all events. With no handler registered the votes come out false and the other events
 * do nothing.
 */
#include "net/api/APIEventHandlerContainer.h"

#include <vector>

namespace Zelvin::Networking::API {
namespace {

// Over a copy, so a handler that removes itself does not disturb the pass.
template <class Call>
void ForEach(const std::vector<IAPIEventHandler*>& handlers, Call&& call) {
    // Only the pointers are copied. A handler added during the pass first hears the next event,
    // and one that another handler removes is still called in this pass, so it must live until the
    // pass ends.
    std::vector<IAPIEventHandler*> snapshot = handlers;
    for (auto* handler : snapshot)
        call(*handler);
}

}  // namespace

bool APIEventHandlerContainer::InvokeAPISuccessCallBack(IAPIRequest& request) {
    bool skip = false;
    // The call stands left of ||, so it runs even when skip is already true. Votes of true then
    // false give true; with the operands swapped, the second handler would never be called.
    ForEach(objects(), [&](IAPIEventHandler& h) { skip = h.OnAPISuccess(request) || skip; });
    return skip;
}

bool APIEventHandlerContainer::InvokeAPIErrorCallBack(IAPIRequest& request,
                                                      const APIErrorResponseData& error) {
    bool skip = false;
    // Same operand order as for success, so an early vote does not keep the error from later
    // handlers.
    ForEach(objects(), [&](IAPIEventHandler& h) { skip = h.OnAPIError(request, error) || skip; });
    return skip;
}

void APIEventHandlerContainer::InvokeNotReachableCallBack(IAPIRequest& request) {
    ForEach(objects(), [&](IAPIEventHandler& h) { h.OnNotReachable(request); });
}

void APIEventHandlerContainer::InvokeResourcesUpdateCallBack(IAPIRequest& request,
                                                             const std::string& message) {
    ForEach(objects(), [&](IAPIEventHandler& h) { h.OnResourcesUpdate(request, message); });
}

void APIEventHandlerContainer::InvokeApplicationUpdateCallBack(IAPIRequest& request,
                                                               const std::string& message) {
    ForEach(objects(), [&](IAPIEventHandler& h) { h.OnApplicationUpdate(request, message); });
}

void APIEventHandlerContainer::InvokePreConnectCallBack(IAPIRequest& request) {
    ForEach(objects(), [&](IAPIEventHandler& h) { h.OnPreConnect(request); });
}

void APIEventHandlerContainer::InvokePostConnectCallBack(IAPIRequest& request) {
    ForEach(objects(), [&](IAPIEventHandler& h) { h.OnPostConnect(request); });
}

void APIEventHandlerContainer::InvokeMaintenanceCallBack(IAPIRequest& request, const std::string& message) {
    ForEach(objects(), [&](IAPIEventHandler& h) { h.OnMaintenance(request, message); });
}

void APIEventHandlerContainer::InvokePartialMaintenanceCallBack(IAPIRequest& request, int errorCode,
                                                                const std::string& message) {
    ForEach(objects(), [&](IAPIEventHandler& h) { h.OnPartialMaintenance(request, errorCode, message); });
}

}  // namespace Zelvin::Networking::API
