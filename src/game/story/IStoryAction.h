#pragma once

#include <functional>

#include "Core/Routine.h"

namespace Zelvin::Game::Story {

// One step of a story. It counts as finished when it calls onFinish, not when its routine ends;
// a second call of onFinish has no effect.
class IStoryAction {
public:
    using OnFinish = std::function<void()>;

    virtual ~IStoryAction() = default;

    int storyId = 0;  // the row the action belongs to

    virtual void Initalize() {}
    virtual Engine::Routine Action(OnFinish onFinish) = 0;
};

}  // namespace Zelvin::Game::Story
