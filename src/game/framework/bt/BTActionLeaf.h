#pragma once

#include <memory>

#include "framework/bt/BTAction.h"

// A node without children; the game's actions derive from it.
class BTActionLeaf : public BTAction {
public:
    class BTActionLeafContext : public BTActionContext {};

    explicit BTActionLeaf(std::shared_ptr<BTActionContext> context = nullptr);
};
