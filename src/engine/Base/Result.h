#pragma once

#include <string>
#include <utility>
#include <variant>

#include "Base/Assert.h"

namespace Engine {

// An expected failure: a code from the area's own enum and a text for people.
struct Error {
    int code = 0;
    std::string message;

    template <class E>
    static Error From(E code, std::string message) {
        return Error{static_cast<int>(code), std::move(message)};
    }
    template <class E>
    [[nodiscard]] E Code() const {
        return static_cast<E>(code);
    }
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _state(std::move(value)) {}
    Result(Error error) : _state(std::move(error)) {}

    [[nodiscard]] bool Ok() const { return _state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & {
        CLIENT_ASSERT(Ok());
        return std::get<0>(_state);
    }
    const T& Value() const& {
        CLIENT_ASSERT(Ok());
        return std::get<0>(_state);
    }
    T&& Value() && {
        CLIENT_ASSERT(Ok());
        return std::get<0>(std::move(_state));
    }
    const Error& GetError() const {
        CLIENT_ASSERT(!Ok());
        return std::get<1>(_state);
    }

private:
    std::variant<T, Error> _state;
};

// For operations that produce nothing but can fail.
struct Unit {};
using Status = Result<Unit>;
inline Status Success() {
    return Unit{};
}

}  // namespace Engine
