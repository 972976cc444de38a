#pragma once

// Base of the data a node is built with; game leaves derive their own and read it back with
// BTAction::GetContext.
class BTActionContext {
public:
    virtual ~BTActionContext() = default;
};
