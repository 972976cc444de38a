#pragma once

#include <cstdint>
#include <memory>

#include "Core/Object.h"
#include "framework/bt/BTActionLeaf.h"
#include "ui/tutorial/TutorialEventBase.h"

namespace Components::Tutorial {

// One actor's part of one talk row: started on enter, finished once the actor calls back.
class TutorialEventAction : public BTActionLeaf {
public:
    class Context : public BTActionLeaf::BTActionLeafContext {
    public:
        TutorialEventData eventData;
        Engine::ObjectRef<TutorialEventBase> unit;
    };

    explicit TutorialEventAction(std::shared_ptr<Context> context);

    bool Evaluate() override { return true; }
    void OnEnter() override;
    std::int32_t OnExecute() override;
    void OnExit(std::int32_t runningStatus) override { (void)runningStatus; }

    TutorialEventData _eventData;
    Engine::ObjectRef<TutorialEventBase> _unit;
    float _finishTime = 0.0f;
    // Set by the actor's callback; shared, since the callback may come after the tree is gone.
    std::shared_ptr<bool> _complete = std::make_shared<bool>(false);
};

// The last leaf of a talk: the talk is over.
class TutorialEventEndAction : public BTActionLeaf {
public:
    class Context : public BTActionLeaf::BTActionLeafContext {};

    explicit TutorialEventEndAction(std::shared_ptr<Context> context = nullptr);

    bool Evaluate() override { return true; }
    void OnEnter() override {}
    std::int32_t OnExecute() override;
    void OnExit(std::int32_t runningStatus) override;

    TutorialEventData _eventData;
    Engine::ObjectRef<TutorialEventBase> _unit;
    float _finishTime = 0.0f;
    bool _complete = false;
};

}  // namespace Components::Tutorial
