/*
 * Binds a controller to one row's parameter and runs the controller's Action through a checked
 * reference, with a callback that works once.
 */
#pragma once

#include <memory>
#include <utility>

#include "Core/Object.h"
#include "story/IStoryAction.h"

namespace Zelvin::Game::Story {

template <class T>
class CustomActionController;

// The action of a CustomActionController<T>: its controller and the parameter built from a row.
template <class T>
class StoryActionBase : public IStoryAction {
public:
    StoryActionBase(CustomActionController<T>* controller, T param)
        : _controller(controller), _param(std::move(param)) {}

    [[nodiscard]] const T& Param() const { return _param; }

    Engine::Routine Action(OnFinish onFinish) override {
        // _param is copied, not moved, so the action can be played again.
        return Run(_controller, _param, OnlyOnce(std::move(onFinish)));
    }

private:
    // The flag is shared by all copies of the callback and set before the call, so a nested call
    // is ignored too.
    static OnFinish OnlyOnce(OnFinish onFinish) {
        auto called = std::make_shared<bool>(false);
        return [called, onFinish = std::move(onFinish)] {
            if (*called) return;
            *called = true;
            if (onFinish) onFinish();
        };
    }
    // Static and by value, so the routine does not use this action object while it runs. If the
    // controller is gone, it ends without calling onFinish.
    static Engine::Routine Run(Engine::ObjectRef<CustomActionController<T>> controller, T param,
                               OnFinish onFinish) {
        auto* live = controller.Get();
        if (!live) co_return;
        Engine::Routine routine = live->Action(std::move(param), std::move(onFinish));
        co_await routine;
    }

    Engine::ObjectRef<CustomActionController<T>> _controller;
    T _param;
};

}  // namespace Zelvin::Game::Story
