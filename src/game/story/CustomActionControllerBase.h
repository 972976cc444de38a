/*
 * Base for story controllers that joins StoryFixture with IActionController; subclasses must
 * supply action creation and resource preparation, while Initialize may stay empty.
 */
#pragma once

#include "story/IActionController.h"
#include "story/StoryFixture.h"

namespace Zelvin::Game::Story {

class CustomActionControllerBase : public StoryFixture, public IActionController {
public:
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override = 0;
    void Initialize(StoryRoot* root) override { (void)root; }
    Engine::Routine PrefareResources(OnError onError) override = 0;
};

}  // namespace Zelvin::Game::Story
