#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Base/Debug.h"

namespace Engine {

// Identifies one listener within its Event; 0 is never handed out.
using ListenerToken = std::uint64_t;

// A list of callbacks fired together (a widget's onClick, onValueChanged, ...).
// Invoke calls the listeners present when it starts, in the order added: a listener added during
// Invoke runs from the next Invoke, one removed during Invoke is skipped if it has not run yet.
// An exception from a listener propagates and the remaining listeners of that Invoke do not run
// (InvokeContained reports it and goes on).
// Copying an Event (a cloned component) copies its listeners with their tokens.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    ListenerToken AddListener(Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->token = ++_lastToken;
        entry->listener = std::move(listener);
        _entries.push_back(entry);
        return entry->token;
    }
    // Unknown or already removed tokens are ignored.
    void RemoveListener(ListenerToken token) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [token](const std::shared_ptr<Entry>& e) { return e->token == token; });
        if (it == _entries.end()) return;
        (*it)->removed = true;
        _entries.erase(it);
    }
    void RemoveAllListeners() {
        for (auto& e : _entries)
            e->removed = true;
        _entries.clear();
    }
    [[nodiscard]] int ListenerCount() const { return static_cast<int>(_entries.size()); }

    void Invoke(Args... args) const {
        if (_entries.empty()) return;
        auto snapshot = _entries;
        for (auto& entry : snapshot) {
            if (entry->removed || !entry->listener) continue;
            entry->listener(args...);
        }
    }

    // As Invoke, but a listener that throws is reported through Debug and the others still run:
    // for events fired in the middle of work that must finish (a merge of the player's state).
    void InvokeContained(Args... args) const {
        if (_entries.empty()) return;
        auto snapshot = _entries;
        for (auto& entry : snapshot) {
            if (entry->removed || !entry->listener) continue;
            try {
                entry->listener(args...);
            } catch (...) {
                Debug::LogException(std::current_exception(), "event listener");
            }
        }
    }

private:
    struct Entry {
        ListenerToken token = 0;
        Listener listener;
        bool removed = false;
    };

    void CopyFrom(const Event& other) {
        RemoveAllListeners();
        for (auto& e : other._entries) {
            auto copy = std::make_shared<Entry>();
            copy->token = e->token;
            copy->listener = e->listener;
            _entries.push_back(std::move(copy));
        }
        _lastToken = other._lastToken;
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerToken _lastToken = 0;
};

}  // namespace Engine
