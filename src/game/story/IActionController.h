#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Routine.h"
#include "masterdata/records/DTODefaultStory.h"
#include "story/IStoryAction.h"

namespace Zelvin::Game::Story {

class StoryRoot;

// Turns script rows into actions and loads what they need, in this order: Initialize when the root
// is created, generateActionFromCSVRow for every row, PrefareResources once.
class IActionController {
public:
    using OnError = std::function<void(const std::string& text)>;

    virtual ~IActionController() = default;

    // None when the row needs nothing of this controller; records what the action will load.
    virtual std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) = 0;
    virtual void Initialize(StoryRoot* root) = 0;
    virtual Engine::Routine PrefareResources(OnError onError) = 0;
};

}  // namespace Zelvin::Game::Story
