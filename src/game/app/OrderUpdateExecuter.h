#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/OrderUpdateRequest.h"

namespace Zelvin::Util {

// Runs long units of work, at most `maxUpdate` at once, the rest waiting by priority. Registers
// its step on the update hub for as long as it exists. Callbacks may add requests and call
// ExecuteUpdate re-entrantly.
class OrderUpdateExecuter {
public:
    OrderUpdateExecuter();
    ~OrderUpdateExecuter();
    OrderUpdateExecuter(const OrderUpdateExecuter&) = delete;
    OrderUpdateExecuter& operator=(const OrderUpdateExecuter&) = delete;

    // Read at each promotion.
    std::int32_t maxUpdate = 5;
    // While set, nothing waiting starts; running requests are still stepped.
    bool isStopUpdateRequest = false;

    [[nodiscard]] const std::string& Identifier() const { return _identifier; }

    // To the end of the queue; a non-zero priority then sorts the whole queue.
    void AddRequest(OrderUpdateRequest request);
    // The step: ExecuteUpdate, then UpdateRequest unless stopped.
    void OnUpdate();
    // Steps every running request, last to first, and drops those that end.
    void ExecuteUpdate();
    // Starts waiting requests while there is room. A start callback that throws is logged and its
    // request ends at once (its owner's own callbacks are the owner's to call).
    void UpdateRequest();
    void ClearUpdateRequest();
    void ClearAll();

    [[nodiscard]] std::size_t WaitingCount() const { return _waitingRequests.size(); }
    [[nodiscard]] std::size_t UpdatingCount() const { return _updatingRequests.size(); }

private:
    using RequestPtr = std::shared_ptr<OrderUpdateRequest>;
    void SortRequests();
    // Calls the start callback; false when it threw.
    static bool Enter(OrderUpdateRequest& request);

    std::vector<RequestPtr> _waitingRequests;
    std::vector<RequestPtr> _updatingRequests;
    std::string _identifier;
    // Lets the hub callback see that this runner is gone before the queued removal applies.
    std::shared_ptr<OrderUpdateExecuter*> _self;
};

}  // namespace Zelvin::Util
