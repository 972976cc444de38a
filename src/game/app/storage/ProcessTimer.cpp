/*
 * Measures time on a steady clock from construction to the first Dispose; later Dispose calls keep
 * the frozen value.
 */
#include "app/storage/ProcessTimer.h"

namespace Zelvin::Util {

ProcessTimer::ProcessTimer() : _start(Clock::now()) {}

void ProcessTimer::Dispose() {
    if (!_running) return;
    _elapsed = Clock::now() - _start;
    _running = false;
}

std::chrono::nanoseconds ProcessTimer::Elapsed() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(_running ? Clock::now() - _start : _elapsed);
}

}  // namespace Zelvin::Util
