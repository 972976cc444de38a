#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bt/BTAction.h"

// Runs its children side by side and ends in the tick its slowest child ends. Children that
// would not start when it started are left out of the whole run.
class BTActionParallel : public BTAction {
public:
    class BTActionParallelContext : public BTActionContext {};

    explicit BTActionParallel(std::shared_ptr<BTActionContext> context = nullptr);

    // Evaluates every child; true when at least one may start.
    bool Evaluate() override;
    std::int32_t OnExecute() override;
    void OnReady() override;
    void OnFinish() override;

    // Per child: whether it evaluated true when this node started.
    std::vector<bool> evaluationStatus;
    // Per child: what its last Update answered.
    std::vector<std::int32_t> runningStatus;

private:
    // One entry per child, each set to `value`.
    template <class List, class Value>
    void InitListTo(List& list, Value value) const {
        auto count = static_cast<std::size_t>(GetChildCount());
        if (list.size() == count) {
            for (std::size_t i = 0; i < count; ++i)
                list[i] = value;
        } else {
            list.assign(count, value);
        }
    }
};
