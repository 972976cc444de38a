/*
 * Declares the two controllers behind a choice in the story: one offers the options and jumps, the
 * other passes on the reward of the option picked. Both follow the same path:
 * generateActionFromCSVRow turns a script row into an action, PrefareResources prepares what it
 * needs, and Action runs with a vector of parameters and reports through onFinish. Initialize
 * comes first, as StoryRoot calls it while it awakes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/CustomActionController.h"
#include "story/StoryChoice.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Zelvin::Game::Story::Default {

// One option: its text and the destination that belongs to it. A row's parameter is a vector of
// these.
struct StoryChoiceParam {
    std::string choiceText;
    int destination = 0;
};

// A row's jump: straight to its one target, or to the target of the button the player picks.
class StoryChoiceController
    : public Engine::WithRefs<StoryChoiceController, CustomActionController<std::vector<StoryChoiceParam>>> {
public:
    using Params = std::vector<StoryChoiceParam>;

    Engine::ObjectRef<Engine::GameObject> selectRoot;
    Engine::ObjectRef<StoryChoice> selectPrefab;
    Engine::ObjectRef<Engine::Transform> choiceGroup;
    bool isSelected = false;

    static constexpr auto REFS =
        Engine::Refs(&StoryChoiceController::selectRoot, &StoryChoiceController::selectPrefab,
                     &StoryChoiceController::choiceGroup);

    void Initialize(StoryRoot* root) override;
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(Params param, OnFinish onFinish) override;

private:
    // Static, with the controller passed as a reference object and the rest by value, so the
    // waiting routine holds no bare this or borrowed arguments.
    static Engine::Routine WaitChoice(Engine::ObjectRef<StoryChoiceController> self,
                                      std::vector<Engine::ObjectRef<Engine::GameObject>> buttons,
                                      OnFinish onFinish);

    Engine::ObjectRef<StoryRoot> _root;
};

using AppStoryChoiceController = StoryChoiceController;

// The type and amount match the two numbers that StoryRoot::OnChoiceSelected takes.
struct StoryChoiceResultParam {
    int storyRowID = 0;
    int rewardType = 0;
    int rewardAmount = 0;
};

// Hands the reward pair of the option just picked to the root's choice handler.
class StoryChoiceResultController : public CustomActionController<std::vector<StoryChoiceResultParam>> {
public:
    void Initialize(StoryRoot* root) override;
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(std::vector<StoryChoiceResultParam> param, OnFinish onFinish) override;

private:
    Engine::ObjectRef<StoryRoot> _root;
};

}  // namespace Zelvin::Game::Story::Default
