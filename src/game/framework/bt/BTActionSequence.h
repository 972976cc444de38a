#pragma once

#include <cstdint>
#include <memory>

#include "framework/bt/BTAction.h"

// Runs its children one after another; the next child starts at the tick after one ends.
class BTActionSequence : public BTAction {
public:
    class BTActionSequenceContext : public BTActionContext {};

    explicit BTActionSequence(std::shared_ptr<BTActionContext> context = nullptr);

    // Evaluates only the child that would run first.
    bool Evaluate() override;
    std::int32_t OnExecute() override;
    // Both reset the children that are not ready.
    void OnReady() override;
    void OnFinish() override;

    // The running child; -1 for none.
    std::int32_t currentSelectedIndex = 0;
};
