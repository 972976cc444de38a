/*
 * Moves the current story id by one step for each action run and remembers which rows carry a
 * message. The ids are gathered while actions are generated, so HasSerif is meaningful only after
 * that.
 */
#include "story/AppliSkipTargetController.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "story/StoryManager.h"

namespace Zelvin::Game::Story {

namespace {

Engine::Routine Nothing() {
    co_return;
}

}  // namespace

std::unique_ptr<IStoryAction> AppliSkipTargetController::generateActionFromCSVRow(
    const ::DTO::DTODefaultStory& row) {
    if (!row.message.empty()) idHasSerifList.push_back(row.id);
    return MakeAction(row.id);
}

Engine::Routine AppliSkipTargetController::PrefareResources(OnError onError) {
    (void)onError;
    return Nothing();
}

Engine::Routine AppliSkipTargetController::Action(int param, OnFinish onFinish) {
    (void)param;
    auto* manager = StoryManager::Instance();
    manager->nowStoryID += manager->isBackNow ? -1 : 1;
    // Ids of 1 or below hide the button, as there is no earlier step to return to.
    if (auto* button = BackButton.Get()) button->SetActive(manager->nowStoryID > 1);
    // Called before the routine is returned, so the caller is told at once; the routine itself is
    // empty.
    onFinish();
    return Nothing();
}

bool AppliSkipTargetController::HasSerif(int id) const {
    return std::ranges::find(idHasSerifList, id) != idHasSerifList.end();
}

}  // namespace Zelvin::Game::Story
