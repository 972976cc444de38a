#pragma once

#include <cstdint>
#include <memory>

#include "Core/Object.h"
#include "framework/bt/BTActionLeaf.h"
#include "pages/patrol/PatrolEventBase.h"

namespace Page::Patrol {

// One actor's part of one row: started on enter, finished in the same tick (the actor's
// animations run on by themselves).
class PatrolEventAction : public BTActionLeaf {
public:
    class Context : public BTActionLeaf::BTActionLeafContext {
    public:
        PatrolEventData eventData;
        Engine::ObjectRef<PatrolEventBase> unit;
    };

    explicit PatrolEventAction(std::shared_ptr<Context> context);

    bool Evaluate() override { return true; }
    void OnEnter() override;
    std::int32_t OnExecute() override;
    void OnExit(std::int32_t runningStatus) override { (void)runningStatus; }

    PatrolEventData _eventData;
    Engine::ObjectRef<PatrolEventBase> _unit;
    // Set by the actor's callback; shared, since the callback may come after the tree is gone.
    std::shared_ptr<bool> _complete = std::make_shared<bool>(false);
};

// The end of a row, and of the whole script: finishes in its first step.
class PatrolEventEndAction : public BTActionLeaf {
public:
    PatrolEventEndAction() = default;

    bool Evaluate() override { return true; }
    void OnEnter() override {}
    void OnExit(std::int32_t runningStatus) override { (void)runningStatus; }
};

}  // namespace Page::Patrol
