#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/CueInfo.h"
#include "story/CustomActionController.h"

namespace Zelvin::Game::Story::Default {

// Plays a row's sound effect, voice and music without waiting for them. Sheets named in the
// script are preloaded before the story starts and loaded again just before their sound plays.
class SEController : public CustomActionController<std::vector<CueInfo>> {
public:
    std::vector<std::string> _cuesheetList;

    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(std::vector<CueInfo> param, OnFinish onFinish) override;
};

}  // namespace Zelvin::Game::Story::Default
