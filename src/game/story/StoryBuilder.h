#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "masterdata/records/DTODefaultStory.h"
#include "story/CustomActionControllerBase.h"
#include "story/IStoryAction.h"

namespace Zelvin::Game::Story {

// Makes the ordered action list of one script from the controllers in their configured order.
class StoryBuilder {
public:
    using Controllers = std::vector<Engine::ObjectRef<CustomActionControllerBase>>;
    using ActionList = std::vector<std::unique_ptr<IStoryAction>>;
    // Records where a row starts; false refuses a second entry for one id.
    using SetIdToActionIndex = std::function<bool(int id, int actionIdx)>;
    using OnError = std::function<void(const std::string& text)>;

    StoryBuilder(Controllers controllers, SetIdToActionIndex setIdToActionIndex);

    // The actions of a row are contiguous, in controller order. Throws DTO::ParseFailedException
    // at a repeated row id.
    ActionList CreateActionList(const std::vector<::DTO::DTODefaultStory>& rows);
    // Each controller's preparation to its end, one after the other; a failure does not stop it.
    Engine::Routine ResourceWorkers(OnError onError);

private:
    Controllers _controllers;
    SetIdToActionIndex _setIdToActionIndex;
};

}  // namespace Zelvin::Game::Story
