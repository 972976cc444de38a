#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Engine {

// One counter of everything that can change what the screen shows. Every setter of something
// drawn moves it when the value really changes; the renderer draws a frame only when it moved
// since the last drawn one, so finding out costs nothing per frame.
class ScreenVersion {
public:
    [[nodiscard]] static std::uint64_t Value();
    static void Bump();
};

// A public field of something drawn: writes that change the value move ScreenVersion. Reads
// convert to the value.
template <class T>
class Drawn {
public:
    Drawn() = default;
    // Explicit, so that `cond ? field : value` reads the value.
    explicit Drawn(const T& value) : _value(value) {}
    explicit Drawn(T&& value) : _value(std::move(value)) {}

    Drawn& operator=(const T& value) {
        if constexpr (std::equality_comparable<T>) {
            if (_value == value) return *this;
        }
        _value = value;
        ScreenVersion::Bump();
        return *this;
    }
    Drawn& operator=(T&& value) {
        if constexpr (std::equality_comparable<T>) {
            if (_value == value) return *this;
        }
        _value = std::move(value);
        ScreenVersion::Bump();
        return *this;
    }

    operator const T&() const { return _value; }  // NOLINT
    [[nodiscard]] const T& Get() const { return _value; }
    // Members of the value; for pointer-like values (shared_ptr) those of the pointee.
    decltype(auto) operator->() const {
        if constexpr (std::is_pointer_v<T> || requires(const T& v) { v.operator->(); })
            return (_value);
        else
            return &_value;
    }
    decltype(auto) operator*() const { return *_value; }
    friend bool operator==(const Drawn& a, const Drawn& b) { return a._value == b._value; }
    template <class U>
    requires(!std::is_same_v<U, Drawn>) && requires(const T& t, const U& u) { t == u; }
    friend bool operator==(const Drawn& a, const U& b) { return a._value == b; }
    explicit operator bool() const requires requires(const T& v) { static_cast<bool>(v); }
    { return static_cast<bool>(_value); }

    template <class U>
    Drawn& operator+=(const U& d) {
        return *this = static_cast<T>(_value + d);
    }
    template <class U>
    Drawn& operator-=(const U& d) {
        return *this = static_cast<T>(_value - d);
    }
    template <class U>
    Drawn& operator*=(const U& d) {
        return *this = static_cast<T>(_value * d);
    }

private:
    T _value{};
};

}  // namespace Engine
