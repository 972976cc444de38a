#pragma once

#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/CustomActionController.h"

namespace Engine {
class GameObject;
}

namespace Zelvin::Game::Story {

// One action per row: counts the rows played (back while stepping back), shows the back button
// from the second one on, and remembers which rows have text as the targets of going back.
class AppliSkipTargetController
    : public Engine::WithRefs<AppliSkipTargetController, CustomActionController<int>> {
public:
    Engine::ObjectRef<Engine::GameObject> BackButton;
    std::vector<int> idHasSerifList;

    static constexpr auto REFS = Engine::Refs(Engine::Optional(&AppliSkipTargetController::BackButton));

    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(int param, OnFinish onFinish) override;

    [[nodiscard]] bool HasSerif(int id) const;
};

}  // namespace Zelvin::Game::Story
