#pragma once

#include "Core/Behaviour.h"

namespace Orbix {

// Login goes through OrbixManeger; this component's Login does nothing.
class LoginManager : public Engine::Behaviour {
public:
    void Login() {}
};

}  // namespace Orbix
