#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace Zelvin::Util {

// The three optional actions of one state.
class StateFunction {
public:
    using Method = std::function<void()>;

    StateFunction() = default;
    // The first argument is the per-step action.
    explicit StateFunction(Method executeMethod, Method enterMethod = {}, Method exitMethod = {})
        : _updateMethod(std::move(executeMethod)),
          _enterMethod(std::move(enterMethod)),
          _exitMethod(std::move(exitMethod)) {}

    void Update() const {
        if (_updateMethod) _updateMethod();
    }
    void Enter() const {
        if (_enterMethod) _enterMethod();
    }
    void Exit() const {
        if (_exitMethod) _exitMethod();
    }

private:
    Method _updateMethod;
    Method _enterMethod;
    Method _exitMethod;
};

// A table of states keyed by an enumeration; the owner changes state and steps the current one.
// An action may change state itself: the nested change runs completely before the outer returns.
template <class T>
class StateMachine {
public:
    using Table = std::map<T, StateFunction>;

    // Enters `defaultState` when the table has it; otherwise no state is current.
    StateMachine(const Table& stateMachineTable, T defaultState) : StateMachine(stateMachineTable) {
        auto it = _stateTable.find(defaultState);
        if (it == _stateTable.end()) return;
        _currentState = defaultState;
        _currentFunction = it->second;
        auto function = _currentFunction;  // an enter action may change state
        function->Enter();
    }

    [[nodiscard]] T Current() const { return _currentState; }

    void Update() {
        if (auto function = _currentFunction) function->Update();
    }

    // A state not in the table is ignored. Changing to the current state exits and enters it.
    void ChangeState(T state) {
        auto it = _stateTable.find(state);
        if (it == _stateTable.end()) return;
        std::shared_ptr<const StateFunction> next = it->second;
        if (auto previous = _currentFunction) previous->Exit();
        _currentState = state;
        _currentFunction = next;
        next->Enter();
    }

    // A state already present keeps its function.
    void AddState(T key, StateFunction func) {
        _stateTable.try_emplace(key, std::make_shared<const StateFunction>(std::move(func)));
    }
    // Removing the current state leaves it current until the next change.
    void RemoveState(T key) { _stateTable.erase(key); }
    [[nodiscard]] int Count() const { return static_cast<int>(_stateTable.size()); }
    [[nodiscard]] bool IsExistState(T state) const { return _stateTable.contains(state); }

private:
    explicit StateMachine(const Table& stateMachineTable) {
        for (const auto& [key, func] : stateMachineTable)
            AddState(key, func);
    }

    T _currentState{};
    // Shared with the table so a running action survives its state's removal or replacement.
    std::shared_ptr<const StateFunction> _currentFunction;
    std::map<T, std::shared_ptr<const StateFunction>> _stateTable;
};

}  // namespace Zelvin::Util
