#include "CrashPoint.h"

#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {
namespace {

using Step = Engine::DurableFile::Step;

// Exit codes of the child: the number of writes it started, plus this when it stopped.
constexpr int STOPPED = 100;
constexpr int MAX_WRITES = 99;

// The child's own copies; a fork gives each child fresh ones.
int targetWrite = 0;
Step targetStep = Step::Created;
int startedWrites = 0;

void OnStep(Step step) {
    if (step == Step::Created && startedWrites < MAX_WRITES) ++startedWrites;
    if (startedWrites == targetWrite && step == targetStep) ::_exit(STOPPED + startedWrites);
}

}  // namespace

CrashOutcome RunUntilCrash(int write, Step step, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        targetWrite = write;
        targetStep = step;
        startedWrites = 0;
        Engine::DurableFile::SetStepHook(&OnStep);
        work();
        ::_exit(startedWrites);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return {};
    const int code = WEXITSTATUS(status);
    if (code >= STOPPED) return {true, code - STOPPED};
    return {false, code};
}

const char* StepName(Step step) {
    switch (step) {
        case Step::Created:
            return "created";
        case Step::HalfWritten:
            return "half written";
        case Step::Written:
            return "written";
        case Step::Synced:
            return "synced";
        case Step::Replaced:
            return "replaced";
    }
    return "?";
}

}  // namespace TestSupport
