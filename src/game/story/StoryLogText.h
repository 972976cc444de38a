#pragma once

#include <string>

#include "Core/Component.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/StoryFixture.h"

namespace Engine {
class Text;
}

namespace Zelvin::Game::Story {

// One entry of the story log: who spoke and the line.
class StoryLogText : public Engine::Copyable<StoryLogText, StoryFixture> {
public:
    Engine::ObjectRef<Engine::Text> NameText, SerifText;

    static constexpr auto REFS = Engine::Refs(&StoryLogText::NameText, &StoryLogText::SerifText);

    // An empty name hides the name text.
    void SetText(const std::string& name, const std::string& serif);
};

}  // namespace Zelvin::Game::Story
