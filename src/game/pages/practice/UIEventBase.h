#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "pages/practice/InGameState.h"

// A part of the play screen that performs UI steps of the turn scripts. A performer calls the
// callback exactly once per step, at once when it has nothing to show.
class UIEventBase : public Engine::Copyable<UIEventBase, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;

    virtual void StartAnimation(InGameState::UIEventData eventData, Callback callback) {
        (void)eventData;
        (void)callback;
    }
};
