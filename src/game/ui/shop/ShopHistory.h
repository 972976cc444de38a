#pragma once

#include "Core/Behaviour.h"

// The body of the diamond usage history. The shop screens give the concrete component in their
// bundle; the facade only builds the popup around it.
class ShopHistory : public Engine::Behaviour {
public:
    virtual void Create() = 0;
};
