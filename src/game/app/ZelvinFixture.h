#pragma once

#include "Core/Behaviour.h"

namespace Zelvin::Game {

// The framework's base component; it adds nothing of its own.
class ZelvinFixture : public Engine::Behaviour {};

}  // namespace Zelvin::Game
