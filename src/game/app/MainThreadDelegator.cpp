/*
 * Runs registered callbacks once per step and hosts routines. The public add and remove calls only
 * put a command object in a queue; the step applies the queue to the table through the commands'
 * Controll, then walks the table. A callback therefore runs from the step that applies its add
 * until a step applies its removal. Routines go to a separate host and bypass both queue and
 * table.
 */
#include "app/MainThreadDelegator.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <random>

#include "Base/Debug.h"
#include "Base/Guard.h"

namespace Zelvin::Game {
namespace {

std::string RandomGuidText() {
    static std::mt19937_64 engine{std::random_device{}()};
    std::uint64_t high = engine();
    std::uint64_t low = engine();
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // RFC 4122 variant
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    // Writes hex digits of the value, counting nibbles from the top: nibble 0 is shifted by 60,
    // nibble 12 by 12. So the third group starts with the 4 set above and the fourth with 8, 9, a
    // or b.
    auto put = [&](std::uint64_t value, int firstNibble, int count) {
        for (int i = firstNibble; i < firstNibble + count; ++i)
            out += DIGITS[(value >> (60 - 4 * i)) & 0xF];
    };
    put(high, 0, 8);
    out += '-';
    put(high, 8, 4);
    out += '-';
    put(high, 12, 4);
    out += '-';
    put(low, 0, 4);
    out += '-';
    put(low, 4, 12);
    return out;
}

}  // namespace

void MainThreadDelegator::AddController::Controll(MainThreadDelegator& delegtor) {
    // The callback is moved out, so a command can be applied only once; the step discards it
    // afterwards.
    delegtor.AddUpdateEventImmediately(_identifier, std::move(_update));
}

void MainThreadDelegator::RemoveController::Controll(MainThreadDelegator& delegtor) {
    delegtor.RemoveUpdateEventImmediately(_identifier);
}

MainThreadDelegator::MainThreadDelegator() : _routines(std::make_unique<Engine::RoutineHost>()) {}

MainThreadDelegator::~MainThreadDelegator() {
    // The host goes to Dispose while the table and the queue still exist, as members are destroyed
    // only after this body.
    Engine::RoutineHost::Dispose(std::move(_routines));
}

std::string MainThreadDelegator::AddUpdateEvent(MainThreadDelegatorUpdate update) {
    std::string identifier = CreateGUID();
    AddUpdateEvent(identifier, std::move(update));
    return identifier;
}

void MainThreadDelegator::AddUpdateEvent(std::string identifier, MainThreadDelegatorUpdate update) {
    _controllers.push_back(std::make_unique<AddController>(std::move(identifier), std::move(update)));
}

void MainThreadDelegator::RemoveUpdateEvent(std::string identifier) {
    _controllers.push_back(std::make_unique<RemoveController>(std::move(identifier)));
}

void MainThreadDelegator::AddUpdateEventImmediately(const std::string& identifier,
                                                    MainThreadDelegatorUpdate update) {
    for (auto& entry : _updateEvents) {
        if (entry.identifier == identifier) {
            entry.updates.push_back(std::move(update));
            return;
        }
    }
    _updateEvents.push_back({identifier, {}});
    _updateEvents.back().updates.push_back(std::move(update));
}

// Drops the whole entry, with every callback combined under the identifier; an unknown identifier
// changes nothing.
void MainThreadDelegator::RemoveUpdateEventImmediately(const std::string& identifier) {
    std::erase_if(_updateEvents, [&](const Entry& e) { return e.identifier == identifier; });
}

std::vector<std::string> MainThreadDelegator::UpdateEventIdentifiers() const {
    std::vector<std::string> out;
    out.reserve(_updateEvents.size());
    for (const auto& entry : _updateEvents)
        out.push_back(entry.identifier);
    return out;
}

bool MainThreadDelegator::ContainsIdentifier(const std::string& identifier) const {
    return std::any_of(_updateEvents.begin(), _updateEvents.end(),
                       [&](const Entry& e) { return e.identifier == identifier; });
}

std::string MainThreadDelegator::CreateGUID() const {
    std::string guid;
    do {
        guid = RandomGuidText();
    } while (ContainsIdentifier(guid));
    return guid;
}

Engine::Coroutine MainThreadDelegator::StartRoutine(Engine::Routine routine) {
    return _routines->Start(std::move(routine));
}

void MainThreadDelegator::StopRoutine(Engine::Coroutine coroutine) {
    if (coroutine) _routines->Stop(coroutine);
}

bool MainThreadDelegator::IsRoutineRunning(Engine::Coroutine coroutine) const {
    return coroutine && _routines->IsRunning(coroutine);
}

// Parameters are taken by value so that the coroutine frame owns the action across the wait.
Engine::Routine MainThreadDelegator::DelayMethod(std::function<void()> action, float waitTime) {
    if (waitTime > 0.0f) co_await Engine::WaitForSeconds{waitTime};
    action();
}

void MainThreadDelegator::Update() {
    // Tells after each callback whether this object still exists; the loop reads members, so it
    // must not go on without it.
    Engine::ObjectRef<MainThreadDelegator> self(this);
    if (!_controllers.empty()) {
        // The queue is emptied before its commands run, so a change asked for from here on waits
        // for the next step. Order decides the outcome: add X then remove X leaves nothing, while
        // remove X then add X leaves only the new callback.
        auto pending = std::exchange(_controllers, {});
        for (auto& command : pending)
            command->Controll(*this);
    }
    // Only the commands above change the table, so it stays put during the pass. Each callback
    // is contained on its own: one failing page must not stop the request runners every frame.
    for (std::size_t i = 0; i < _updateEvents.size(); ++i) {
        for (std::size_t j = 0; j < _updateEvents[i].updates.size(); ++j) {
            const auto& update = _updateEvents[i].updates[j];
            // Registration accepts an empty function; it is skipped here.
            if (!update) continue;
            Engine::RunGuarded("an update event", update);
            if (!self) return;  // a callback destroyed the hub
        }
    }
}

}  // namespace Zelvin::Game
