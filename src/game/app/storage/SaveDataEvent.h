#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelvin::Storage {

// A list of handlers run in subscription order. Subscribe returns a token for Unsubscribe.
// Handlers added or removed while the event runs take effect from the next Invoke.
template <class... Args>
class SaveDataEvent {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] int Subscribe(Handler handler) {
        const int token = ++_lastToken;
        _handlers.push_back({token, std::move(handler)});
        return token;
    }
    void Unsubscribe(int token) {
        std::erase_if(_handlers, [token](const Slot& s) { return s.token == token; });
    }
    bool HasSubscriber() const { return !_handlers.empty(); }
    void Invoke(Args... args) const {
        const auto snapshot = _handlers;
        for (const auto& slot : snapshot)
            slot.handler(args...);
    }
    void Clear() { _handlers.clear(); }

private:
    struct Slot {
        int token;
        Handler handler;
    };
    std::vector<Slot> _handlers;
    int _lastToken = 0;
};

// (full type name of the record, stored file name)
using FailedLoadEventHandler = std::function<void(std::string_view typeName, std::string_view fileName)>;
using FailedSaveEventHandler = std::function<void(std::string_view typeName, std::string_view fileName)>;
using FailedLoadEvent = SaveDataEvent<std::string_view, std::string_view>;
using FailedSaveEvent = SaveDataEvent<std::string_view, std::string_view>;

}  // namespace Zelvin::Storage
