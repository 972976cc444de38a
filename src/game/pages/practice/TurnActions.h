#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Object.h"
#include "framework/bt/BTActionLeaf.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/UIEventBase.h"

// Leaves of a turn's script. A leaf whose work has called back finishes in the next tick that
// finds the play not paused; a callback that comes after the leaf was dropped or restarted is
// ignored.
class TurnLeafBase : public BTActionLeaf {
public:
    using BTActionLeaf::BTActionLeaf;

    void Complete() { _complete = true; }

protected:
    // A callback for the work started now; it counts once, and only for this start.
    std::function<void()> CompletionForThisStart();
    std::int32_t ExecuteUntilComplete();

    bool _complete = false;

private:
    std::shared_ptr<std::int32_t> _start = std::make_shared<std::int32_t>(0);
};

class CharacterEventAction : public TurnLeafBase {
public:
    class Context : public BTActionContext {
    public:
        InGameState::CharacterEventData eventData;
        Engine::ObjectRef<InGame::CharacterController> unit;
    };

    explicit CharacterEventAction(std::shared_ptr<Context> context);

    bool Evaluate() override { return true; }
    void OnEnter() override;
    std::int32_t OnExecute() override { return ExecuteUntilComplete(); }
    void OnExit(std::int32_t) override {}

    InGameState::CharacterEventData _eventData;
    Engine::ObjectRef<InGame::CharacterController> _unit;
};

class UIEventAction : public TurnLeafBase {
public:
    class Context : public BTActionContext {
    public:
        InGameState::UIEventData eventData;
        Engine::ObjectRef<UIEventBase> unit;
    };

    explicit UIEventAction(std::shared_ptr<Context> context);

    bool Evaluate() override { return true; }
    void OnEnter() override;
    std::int32_t OnExecute() override { return ExecuteUntilComplete(); }
    void OnExit(std::int32_t) override {}

    InGameState::UIEventData _eventData;
    Engine::ObjectRef<UIEventBase> _unit;
};

// The last leaf of every turn: waits out a pause, then ends the turn or the game.
class CharacterEventEndAction : public BTActionLeaf {
public:
    struct EventData {
        std::string message;
        std::int32_t animationId = 0;
        std::int32_t moveTo = 0;
    };
    class Context : public BTActionContext {
    public:
        EventData eventData;
        Engine::ObjectRef<InGame::CharacterController> unit;
    };

    CharacterEventEndAction() = default;

    bool Evaluate() override { return true; }
    void OnEnter() override {}
    std::int32_t OnExecute() override;
    void OnExit(std::int32_t runningStatus) override;
};

// Waits out a pause; no script uses it.
class PrepareEndAction : public BTActionLeaf {
public:
    struct EventData {
        std::string message;
        std::int32_t animationId = 0;
        std::int32_t moveTo = 0;
    };
    class Context : public BTActionContext {
    public:
        EventData eventData;
        Engine::ObjectRef<InGame::CharacterController> unit;
    };

    PrepareEndAction() = default;

    bool Evaluate() override { return true; }
    void OnEnter() override {}
    std::int32_t OnExecute() override;
    void OnExit(std::int32_t) override {}
};
