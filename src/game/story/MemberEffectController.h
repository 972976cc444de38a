#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ActionController.h"
#include "story/CustomActionController.h"
#include "story/MemberParam.h"

namespace Zelvin::Game::Story::Default {

class MemberController;

// Plays an effect (a mark, a shine) on each character of a row, under one of the slot's anchors.
// The action does not wait for the effects; an effect stays until another number replaces it.
class MemberEffectController
    : public Engine::WithRefs<MemberEffectController,
                              CustomActionController<std::vector<MemberEffectParam>>> {
public:
    using Params = std::vector<MemberEffectParam>;

    Engine::ObjectRef<MemberController> memberController;
    bool autoAddEndEvent = true;

    static constexpr auto REFS = Engine::Refs(Engine::Optional(&MemberEffectController::memberController));

    void Initialize(StoryRoot* root) override;
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(Params param, OnFinish onFinish) override;

    virtual void Effect(const Params& effIndecies);
    virtual void HideAll();

protected:
    // Every show motion of the slots reports its end to its slot.
    void Awake() override;
    MemberController* Members();

    Game::ActionController _delay;
};

// Each effect goes to the slot of its character column.
class AppMemberEffectController : public MemberEffectController {
public:
    void Effect(const Params& effIndecies) override;
};

}  // namespace Zelvin::Game::Story::Default
