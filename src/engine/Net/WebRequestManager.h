#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

namespace Detail {
struct WebRequestState;
}

// Owns the transfers of every WebRequest and moves them on the main thread. Created on first
// use; creation registers Pump() as the application's network pump.
class WebRequestManager {
public:
    static WebRequestManager& Instance();
    // Aborts every transfer without callbacks and drops the manager; for tests.
    static void Reset();

    // Never blocks: moves every transfer as far as the sockets allow, then runs the
    // completion callbacks of the transfers that ended. Requests sent by a callback start
    // moving in the next pump.
    void Pump();
    // Blocks up to `timeoutMs` until some transfer's socket is ready or a result is posted (or
    // something is waiting to be reported). For frame loops of tools, tests and benchmarks.
    void Wait(int timeoutMs);
    // The real-time frame loop's idle time: until `deadline`, waits on the sockets and moves the
    // transfers as data arrives, each move bounded like a pump. Unless completing in the idle
    // time is set, runs no callbacks and marks nothing done: transfers that end here are
    // reported by the next Pump(). Returns at once when nothing is running.
    void IdleUntil(std::chrono::steady_clock::time_point deadline);
    // When set, the idle wait also reports: a transfer that ends there is completed at once by a
    // pump (callbacks included, which may start the next transfers) while time is left. For a
    // client whose transfers follow one another (a bulk download); off unless set.
    void SetCompleteInIdle(bool value);

    // Results of work that the owners of transfers finish on other threads (a downloaded file
    // checked on a worker). Main thread: ExpectResult() before the work is handed over; it counts
    // as active (ActiveCount(), and the waits wait for it) until its result is posted. Any thread:
    // PostResult() once per expected result; the results run on the main thread in a pump, in the
    // order posted, after the transfers' completions (the idle wait pumps for them as for an
    // ended transfer when completing there). They outlive a Reset(): the next manager runs them.
    static void ExpectResult();
    static void PostResult(std::function<void()> result);

    // Running transfers, ended ones not yet reported, and expected or posted results.
    [[nodiscard]] std::size_t ActiveCount() const;

    // How long one pump may spend receiving before held transfers wait for the idle time or the
    // next pump; every transfer still takes one chunk per pump. 2 ms unless set.
    void SetReceiveBudget(std::chrono::microseconds budget);

    // A PEM file of trusted certificates used by requests that name none.
    void SetDefaultCaFile(std::string path);
    [[nodiscard]] const std::string& DefaultCaFile() const;

    ~WebRequestManager();
    WebRequestManager(const WebRequestManager&) = delete;
    WebRequestManager& operator=(const WebRequestManager&) = delete;

private:
    friend class WebRequest;
    WebRequestManager();
    void Start(std::shared_ptr<Detail::WebRequestState> state);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
