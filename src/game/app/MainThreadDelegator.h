#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Routine.h"
#include "app/SingletonFixture.h"

namespace Zelvin::Game {

// One per-frame callback. Callbacks registered under one identifier are combined and run in the
// order they were added.
using MainThreadDelegatorUpdate = std::function<void()>;

// The per-frame hub: objects that are not components register a callback under an identifier
// and are called once per hub step. Adds and removes are queued and applied, in the order asked,
// at the start of the next step, so a callback may add and remove freely while the hub calls it.
// The hub also hosts routines for objects that cannot host them.
class MainThreadDelegator : public Zelvin::Util::SingletonFixture<MainThreadDelegator> {
public:
    // A pending change of the table, applied at the start of a step.
    class IEventListController {
    public:
        virtual ~IEventListController() = default;
        virtual void Controll(MainThreadDelegator& delegtor) = 0;
    };
    class AddController final : public IEventListController {
    public:
        AddController(std::string identifier, MainThreadDelegatorUpdate update)
            : _identifier(std::move(identifier)), _update(std::move(update)) {}
        void Controll(MainThreadDelegator& delegtor) override;

    private:
        std::string _identifier;
        MainThreadDelegatorUpdate _update;
    };
    class RemoveController final : public IEventListController {
    public:
        explicit RemoveController(std::string identifier) : _identifier(std::move(identifier)) {}
        void Controll(MainThreadDelegator& delegtor) override;

    private:
        std::string _identifier;
    };

    MainThreadDelegator();
    ~MainThreadDelegator() override;

    // Queued: the registration (and a removal) applies at the start of the next step. The new
    // identifier is returned at once.
    std::string AddUpdateEvent(MainThreadDelegatorUpdate update);
    // Under an identifier already registered, the callbacks are combined, the old one first.
    void AddUpdateEvent(std::string identifier, MainThreadDelegatorUpdate update);
    void RemoveUpdateEvent(std::string identifier);

    // What is registered now, in table order; queued adds are not included.
    [[nodiscard]] std::vector<std::string> UpdateEventIdentifiers() const;
    [[nodiscard]] bool ContainsIdentifier(const std::string& identifier) const;
    // A random version-4 GUID text not registered now.
    [[nodiscard]] std::string CreateGUID() const;

    // Starts the routine now (to its first suspension); it then resumes once per frame for as
    // long as the hub lives, whatever the hub's active state.
    Engine::Coroutine StartRoutine(Engine::Routine routine);
    void StopRoutine(Engine::Coroutine coroutine);
    [[nodiscard]] bool IsRoutineRunning(Engine::Coroutine coroutine) const;

    // Runs `action` at once when `waitTime` is 0 or less, else after `waitTime` scaled seconds.
    static Engine::Routine DelayMethod(std::function<void()> action, float waitTime);

protected:
    // The hub's step: pending commands in the order queued, then every registered callback once.
    void Update() override;

private:
    struct Entry {
        std::string identifier;
        std::vector<MainThreadDelegatorUpdate> updates;
    };

    void AddUpdateEventImmediately(const std::string& identifier, MainThreadDelegatorUpdate update);
    void RemoveUpdateEventImmediately(const std::string& identifier);

    std::vector<Entry> _updateEvents;
    std::vector<std::unique_ptr<IEventListController>> _controllers;
    std::unique_ptr<Engine::RoutineHost> _routines;
};

}  // namespace Zelvin::Game
