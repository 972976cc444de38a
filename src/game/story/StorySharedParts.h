#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"

namespace Engine {
class GameObject;
}

namespace Zelvin::Game::Story {

// The screen objects that several controllers show and hide.
struct StorySharedParts {
    Engine::ObjectRef<Engine::GameObject> messageArea;
    Engine::ObjectRef<Engine::GameObject> menuArea;

    static constexpr auto REFS = Engine::Refs(&StorySharedParts::messageArea, &StorySharedParts::menuArea);
};

}  // namespace Zelvin::Game::Story
