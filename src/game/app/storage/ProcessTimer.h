#pragma once

#include <chrono>

namespace Zelvin::Util {

// A stopwatch that runs from its creation until Dispose (or destruction).
class ProcessTimer {
public:
    ProcessTimer();
    ProcessTimer(const ProcessTimer&) = delete;
    ProcessTimer& operator=(const ProcessTimer&) = delete;

    void Dispose();
    bool IsRunning() const { return _running; }
    // Time measured so far; frozen after Dispose.
    std::chrono::nanoseconds Elapsed() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start;
    Clock::duration _elapsed{};
    bool _running = true;
};

}  // namespace Zelvin::Util
