#pragma once

#include <functional>

#include "Base/DurableFile.h"

namespace TestSupport {

// Runs `work` in a child process that stops dead, as a crash would, when its `write`-th durable
// file write (counting from 1) reaches `step`: no destructor, no later step, no flush. With
// `write` 0 the child runs `work` to the end. Returns the number of durable writes the child
// started, or -1 when it ended any other way (a failed assertion in `work` counts as that).
struct CrashOutcome {
    bool stopped = false;  // it stopped at the chosen point
    int writes = -1;       // writes started before the end (or the stop)
};
CrashOutcome RunUntilCrash(int write, Engine::DurableFile::Step step, const std::function<void()>& work);

const char* StepName(Engine::DurableFile::Step step);

}  // namespace TestSupport
