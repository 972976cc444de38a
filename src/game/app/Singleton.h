#pragma once

#include <cstddef>
#include <memory>

namespace Zelvin::Util {

// The process-wide instance of a plain class, built on first use with T's default constructor.
// T may keep its constructor private and befriend Singleton<T>.
template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& held = Held();
        if (!held) held.reset(new T());
        return *held;
    }
    [[nodiscard]] static bool HasInstance() { return static_cast<bool>(Held()); }
    // Drops the instance so the next read builds a fresh one. References taken earlier dangle:
    // do not reset from inside a call on the instance itself.
    static void SetInstance(std::nullptr_t) { Held().reset(); }
    static void Reset() { Held().reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& Held() {
        static std::unique_ptr<T> held;
        return held;
    }
};

}  // namespace Zelvin::Util
