#pragma once

#include <memory>
#include <utility>

#include "story/CustomActionControllerBase.h"
#include "story/StoryActionBase.h"

namespace Zelvin::Game::Story {

// A controller whose actions carry a parameter record T built from their row.
template <class T>
class CustomActionController : public CustomActionControllerBase {
public:
    using OnFinish = IStoryAction::OnFinish;

    // Performs one action; calls onFinish once the action is done (possibly before it returns).
    virtual Engine::Routine Action(T param, OnFinish onFinish) = 0;

protected:
    std::unique_ptr<IStoryAction> MakeAction(T param) {
        return std::make_unique<StoryActionBase<T>>(this, std::move(param));
    }
};

}  // namespace Zelvin::Game::Story
