#pragma once

#include <any>
#include <cstdint>
#include <functional>

namespace Zelvin::Util {

// One unit of work for an OrderUpdateExecuter: `enterAction` once when it starts running, then
// `action` once per step until it answers false (no `action` ends it at the first step).
struct OrderUpdateRequest {
    using EnterAction = std::function<void(const std::any& param)>;
    using Action = std::function<bool(const std::any& param)>;

    EnterAction enterAction;
    Action action;
    // Lower runs first; only a non-zero priority re-sorts the waiting queue.
    std::int32_t priority = 0;
    // Handed to both callbacks untouched (owners pass their request object).
    std::any param;
};

}  // namespace Zelvin::Util
