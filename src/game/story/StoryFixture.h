#pragma once

#include "app/ZelvinFixture.h"

namespace Zelvin::Game::Story {

// The base of every story component; it adds nothing.
class StoryFixture : public Zelvin::Game::ZelvinFixture {};

}  // namespace Zelvin::Game::Story
