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

// Owns the transfers of every WebRequest. Their bytes move on one network thread of its own
// (libcurl's multi interface and its wait), not paced by frames; requests end, and their
// callbacks run, only in Pump() on the main thread, in the order the transfers ended. Created on
// first use (on the main thread); creation registers Pump() as the application's network pump.
class WebRequestManager {
public:
    static WebRequestManager& Instance();
    // Aborts every transfer without callbacks and drops the manager; for tests.
    static void Reset();

    // Main thread; never blocks: marks done and runs the completion callbacks of the transfers
    // that ended since the last pump, in the order they ended, then the posted results. Requests
    // sent by a callback start moving at once, on the network thread.
    void Pump();
    // Blocks up to `timeoutMs` until bytes of an answer came in, a transfer has ended or a result is posted
    // (or something is waiting to be reported). For frame loops of tools, tests and benchmarks.
    void Wait(int timeoutMs);
    // The real-time frame loop's idle time: until `deadline`, or until a transfer ends or a result
    // is posted. Unless completing in the idle time is set, runs no callbacks and marks nothing
    // done: what ended is reported by the next Pump(). Returns at once when nothing is running.
    void IdleUntil(std::chrono::steady_clock::time_point deadline);
    // When set, the idle wait also reports: a transfer that ends there is completed at once by a
    // pump (callbacks included, which may start the next transfers) and the wait goes on while
    // time is left. For a client whose transfers follow one another (a bulk download); off
    // unless set.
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
    // Transfers the network thread has ended that no pump has taken yet; tests line up what one
    // pump reports with it.
    [[nodiscard]] std::size_t EndedCount() const;

    // Main thread, after a running request's abort was asked for: the network thread drops it
    // at once, and the next pump reports it (if a manager lives).
    static void NoteAbort();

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
