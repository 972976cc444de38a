#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// When a suspended routine may resume within a frame.
enum class RoutinePhase { Update = 0, FixedUpdate = 1, EndOfFrame = 2 };

class Routine;

namespace Detail {

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

struct RoutinePromise {
    // What the routine waits for; empty means "resume at the next step".
    std::function<bool()> ready;
    RoutinePhase phase = RoutinePhase::Update;
    RoutineHandle child;  // a nested routine this one awaits; owned
    std::exception_ptr exception;
    bool running = false;
    bool destroyRequested = false;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    // Any type with IsDone() or isDone() can be awaited; it is polled once per step.
    template <class T>
    auto await_transform(T&& awaitable) -> decltype(auto);
};

// Resumes the routine (or its innermost child) if it is ready in `phase`.
// Returns true while it is still running. Rethrows an exception the routine raised.
bool StepHandle(RoutineHandle handle, RoutinePhase phase);
void DestroyHandle(RoutineHandle handle);
// Destroys routines whose stop had to wait because they were running; no-op while one runs.
void FlushDeferred();

}  // namespace Detail

// A resumable routine: move-only, lazy (runs only when started by a host), stepped once per frame.
// Destroying it stops it and destroys its frame; clean-up belongs in scope guards.
class [[nodiscard]] Routine {
public:
    using promise_type = Detail::RoutinePromise;

    Routine() = default;
    explicit Routine(Detail::RoutineHandle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Detail::DestroyHandle(_handle);
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Detail::DestroyHandle(_handle); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }
    [[nodiscard]] bool Done() const { return !_handle || _handle.done(); }
    // One step in `phase`; true while still running. Rethrows the routine's exception.
    bool Step(RoutinePhase phase = RoutinePhase::Update) {
        return _handle && Detail::StepHandle(_handle, phase);
    }
    Detail::RoutineHandle Release() { return std::exchange(_handle, {}); }

private:
    Detail::RoutineHandle _handle;
};

// Awaitables. A routine resumes in a later frame's routine pass unless noted.
struct NextFrame {};
// Scaled time; WaitForSeconds(0) still waits one frame.
// The constructors let callers write WaitForSeconds(x) with compilers that cannot yet build an
// aggregate from parentheses.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
// Checked at once: a predicate that already holds costs no frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
// Resumes in the end-of-frame pass of the same frame.
struct WaitForEndOfFrame {};
// Resumes in the fixed-step pass of the next frame (before Update).
struct WaitForFixedUpdate {};

namespace Detail {

double ScaledTimeNow();
double RealTimeNow();
// Frame times are sums of steps: allow for rounding so a wait of N steps ends on step N.
inline constexpr double WAIT_EPSILON = 1e-7;

template <class T>
concept PolledOperation = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};
template <class T>
concept PolledOperationField = requires(const T& t) {
    { t.isDone } -> std::convertible_to<bool>;
};
template <class T>
concept PolledPointer = requires(const T& t) {
    { t->IsDone() } -> std::convertible_to<bool>;
};

struct WaitAwaiter {
    RoutinePromise* promise;
    std::function<bool()> ready;
    RoutinePhase phase = RoutinePhase::Update;
    bool checkNow = false;

    bool await_ready() const { return checkNow && ready && ready(); }
    void await_suspend(RoutineHandle) {
        promise->ready = std::move(ready);
        promise->phase = phase;
    }
    void await_resume() const noexcept {}
};

struct ChildAwaiter {
    RoutinePromise* promise;
    RoutineHandle child;

    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(RoutineHandle);
    void await_resume();
};

template <class T>
auto RoutinePromise::await_transform(T&& awaitable) -> decltype(auto) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Routine>) {
        return ChildAwaiter{this, awaitable.Release()};
    } else if constexpr (std::is_same_v<U, NextFrame>) {
        return WaitAwaiter{this, {}, RoutinePhase::Update, false};
    } else if constexpr (std::is_same_v<U, WaitForSeconds>) {
        double until = ScaledTimeNow() + awaitable.seconds - WAIT_EPSILON;
        return WaitAwaiter{this, [until] { return ScaledTimeNow() >= until; }, RoutinePhase::Update, false};
    } else if constexpr (std::is_same_v<U, WaitForSecondsRealtime>) {
        double until = RealTimeNow() + awaitable.seconds - WAIT_EPSILON;
        return WaitAwaiter{this, [until] { return RealTimeNow() >= until; }, RoutinePhase::Update, false};
    } else if constexpr (std::is_same_v<U, WaitUntil>) {
        return WaitAwaiter{this, std::move(awaitable.predicate), RoutinePhase::Update, true};
    } else if constexpr (std::is_same_v<U, WaitWhile>) {
        auto predicate = std::move(awaitable.predicate);
        return WaitAwaiter{this, [predicate] { return !predicate(); }, RoutinePhase::Update, true};
    } else if constexpr (std::is_same_v<U, WaitForEndOfFrame>) {
        return WaitAwaiter{this, {}, RoutinePhase::EndOfFrame, false};
    } else if constexpr (std::is_same_v<U, WaitForFixedUpdate>) {
        return WaitAwaiter{this, {}, RoutinePhase::FixedUpdate, false};
    } else if constexpr (PolledPointer<U>) {
        auto op = awaitable;
        return WaitAwaiter{this, [op] { return static_cast<bool>(op->IsDone()); }, RoutinePhase::Update,
                           true};
    } else if constexpr (PolledOperation<U> && std::is_copy_constructible_v<U>) {
        // Operations are handles to shared state: a copy polls the same operation.
        return WaitAwaiter{this, [op = U(awaitable)] { return static_cast<bool>(op.IsDone()); },
                           RoutinePhase::Update, true};
    } else if constexpr (PolledOperation<U>) {
        // Not copyable: borrowed, so it must outlive the wait (keep it in a local).
        const U* op = &awaitable;
        return WaitAwaiter{this, [op] { return static_cast<bool>(op->IsDone()); }, RoutinePhase::Update,
                           true};
    } else if constexpr (PolledOperationField<U>) {
        const U* op = &awaitable;
        return WaitAwaiter{this, [op] { return static_cast<bool>(op->isDone); }, RoutinePhase::Update, true};
    } else {
        return std::forward<T>(awaitable);
    }
}

}  // namespace Detail

// Handle of a started routine, for StopCoroutine.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Owns started routines and steps them once per frame. Every live host is stepped by the frame
// loop in the order hosts were created; routines of one host in the order they were started.
// A routine started during a frame first resumes in the next frame.
class RoutineHost {
public:
    RoutineHost();
    ~RoutineHost();
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    Coroutine Start(Routine routine);
    void Stop(Coroutine coroutine);
    void StopAll();
    [[nodiscard]] bool IsRunning(Coroutine coroutine) const;
    [[nodiscard]] std::size_t Count() const;

    // One pass over the routines waiting in `phase`. Exceptions are reported to the log and end
    // only the routine that raised them.
    void Step(RoutinePhase phase);

    // Steps every live host (the frame loop calls this).
    static void StepAll(RoutinePhase phase);

    // Disposes of a host that may be in the middle of its own step (a routine destroying its
    // owner): its routines stop now, the memory goes once the step has returned.
    static void Dispose(std::unique_ptr<RoutineHost> host);
    [[nodiscard]] bool IsStepping() const { return _stepping > 0; }

private:
    static void CompactRegistry();
    void Sweep();
    struct Entry {
        std::uint64_t id;
        Detail::RoutineHandle handle;
        std::uint64_t startFrame;
    };
    std::vector<Entry> _entries;
    std::int32_t _registryIndex = -1;
    int _stepping = 0;
    bool _disposed = false;
};

}  // namespace Engine
