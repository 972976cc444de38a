#pragma once

#include "story/StoryFixture.h"

namespace Zelvin::Game::Story {

class StoryRoot;

// A part of the story screen that needs the root but makes no actions (the menu).
class StoryAttachedBehaviour : public StoryFixture {
public:
    virtual void Initialize(StoryRoot* root) = 0;
};

}  // namespace Zelvin::Game::Story
