#include "Core/Routine.h"

#include <algorithm>

#include "Base/Debug.h"
#include "Base/Guard.h"
#include "Time/Time.h"

namespace Engine {
namespace {

// Everything the routine scheduler keeps between calls, with one lifetime. Members go in reverse
// order at exit: disposed hosts (which unregister themselves) before the registry.
struct SchedulerState {
    std::vector<RoutineHost*> hosts;
    int hostIteration = 0;
    std::uint64_t nextRoutineId = 1;
    // Routines asked to stop while they (or a routine awaiting them) run; destroyed once nothing runs.
    std::vector<Detail::RoutineHandle> deferred;
    int runningDepth = 0;
    std::vector<std::unique_ptr<RoutineHost>> disposedHosts;
};

// Constant-initialised, so it is ready before any static constructor runs and is destroyed
// after every object with a dynamic lifetime (a hub holding a host, say). No guard on access:
// this is read on every routine step.
constinit SchedulerState g_scheduler;

SchedulerState& Scheduler() {
    return g_scheduler;
}

}  // namespace

namespace Detail {
namespace {

std::vector<RoutineHandle>& Deferred() {
    return Scheduler().deferred;
}
int& RunningDepth() {
    return Scheduler().runningDepth;
}

bool ChainRunning(RoutineHandle handle) {
    for (RoutineHandle h = handle; h; h = h.promise().child) {
        if (h.promise().running) return true;
    }
    return false;
}

void DestroyChain(RoutineHandle handle) {
    while (handle) {
        RoutineHandle child = handle.promise().child;
        handle.destroy();
        handle = child;
    }
}

}  // namespace

void FlushDeferred() {
    if (RunningDepth() != 0) return;
    auto& deferred = Deferred();
    while (!deferred.empty()) {
        auto list = std::move(deferred);
        deferred.clear();
        for (auto h : list)
            DestroyChain(h);
    }
}

namespace {

// Runs the routine until its next suspension. False when it was stopped meanwhile.
bool Resume(RoutineHandle handle) {
    auto& promise = handle.promise();
    promise.running = true;
    ++RunningDepth();
    handle.resume();
    --RunningDepth();
    promise.running = false;
    return !promise.destroyRequested;
}

}  // namespace

Routine RoutinePromise::get_return_object() {
    return Routine(RoutineHandle::from_promise(*this));
}

double ScaledTimeNow() {
    return Time::TimeAsDouble();
}
double RealTimeNow() {
    return Time::RealtimeSinceStartupAsDouble();
}

bool StepHandle(RoutineHandle handle, RoutinePhase phase) {
    if (!handle || handle.done()) return false;
    auto& promise = handle.promise();
    if (promise.destroyRequested) return false;
    if (promise.child) {
        if (StepHandle(promise.child, phase)) return true;
        if (promise.destroyRequested) return false;
        // The child finished in this step: the parent goes on at once (its awaiter takes the
        // child's exception, if any).
    } else {
        if (promise.phase != phase) return true;
        // May throw (a predicate, a polled operation): the host stops this routine.
        if (promise.ready && !promise.ready()) return true;
    }
    promise.ready = nullptr;
    promise.phase = RoutinePhase::Update;
    if (!Resume(handle)) return false;
    return !handle.done();
}

void DestroyHandle(RoutineHandle handle) {
    if (!handle) return;
    if (ChainRunning(handle)) {
        handle.promise().destroyRequested = true;
        Deferred().push_back(handle);
        return;
    }
    DestroyChain(handle);
    FlushDeferred();
}

bool ChildAwaiter::await_suspend(RoutineHandle) {
    promise->child = child;
    // A child starts at once and runs to its first suspension in the same step. When that step
    // stopped the parent (or the child), the parent stays suspended until it is destroyed.
    if (!Resume(child)) return true;
    if (promise->destroyRequested) return true;
    return !child.done();
}

void ChildAwaiter::await_resume() {
    RoutineHandle finished = promise->child ? promise->child : child;
    promise->child = {};
    std::exception_ptr exception;
    if (finished) {
        exception = finished.promise().exception;
        finished.destroy();
    }
    child = {};
    if (exception) std::rethrow_exception(exception);
}

}  // namespace Detail

namespace {

std::vector<RoutineHost*>& Hosts() {
    return Scheduler().hosts;
}

constexpr std::string_view ROUTINE_CONTEXT = "a routine";

void ReportRoutineException(std::exception_ptr exception) {
    Debug::LogException(exception, ROUTINE_CONTEXT);
}

// One step of a routine; a throw from outside its body (a wait predicate, a polled operation)
// is logged and counts as the routine ending.
bool GuardedStep(Detail::RoutineHandle handle, RoutinePhase phase, bool& threw) {
    bool running = false;
    threw = !RunGuarded(ROUTINE_CONTEXT, [&] { running = Detail::StepHandle(handle, phase); });
    return running && !threw;
}

struct SteppingScope {
    int& depth;
    explicit SteppingScope(int& d) : depth(d) { ++depth; }
    ~SteppingScope() { --depth; }
};

}  // namespace

void RoutineHost::CompactRegistry() {
    if (Scheduler().hostIteration != 0) return;
    auto& hosts = Hosts();
    std::size_t out = 0;
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        if (!hosts[i]) continue;
        hosts[out] = hosts[i];
        hosts[out]->_registryIndex = static_cast<std::int32_t>(out);
        ++out;
    }
    hosts.resize(out);
}

RoutineHost::RoutineHost() {
    auto& hosts = Hosts();
    _registryIndex = static_cast<std::int32_t>(hosts.size());
    hosts.push_back(this);
}

RoutineHost::~RoutineHost() {
    StopAll();
    if (_registryIndex >= 0) Hosts()[static_cast<std::size_t>(_registryIndex)] = nullptr;
}

// Entries are never erased while the host steps: a stopped routine leaves a tombstone (a null
// handle) that the outermost step sweeps, so indices stay valid across re-entrant calls.
Coroutine RoutineHost::Start(Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    std::uint64_t id = Scheduler().nextRoutineId++;
    _entries.push_back({id, handle, Time::FrameCount()});
    std::size_t index = _entries.size() - 1;
    bool threw = false;
    bool running = false;
    {
        SteppingScope scope(_stepping);
        running = GuardedStep(handle, RoutinePhase::Update, threw);  // to the first suspension
    }
    Detail::FlushDeferred();
    if (_disposed) return {id};
    if (!running && _entries[index].handle) {
        auto exception = !threw && handle.done() ? handle.promise().exception : nullptr;
        _entries[index].handle = {};
        Detail::DestroyHandle(handle);
        if (exception) ReportRoutineException(exception);
    }
    Sweep();
    return {id};
}

void RoutineHost::Stop(Coroutine coroutine) {
    for (auto& e : _entries) {
        if (e.id != coroutine.id || !e.handle) continue;
        auto handle = std::exchange(e.handle, {});
        Detail::DestroyHandle(handle);
        break;
    }
    Sweep();
}

void RoutineHost::StopAll() {
    for (auto& e : _entries) {
        if (auto handle = std::exchange(e.handle, {})) Detail::DestroyHandle(handle);
    }
    Sweep();
}

void RoutineHost::Sweep() {
    if (_stepping != 0) return;
    std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
}

bool RoutineHost::IsRunning(Coroutine coroutine) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.id == coroutine.id && e.handle; });
}

std::size_t RoutineHost::Count() const {
    return static_cast<std::size_t>(std::count_if(
        _entries.begin(), _entries.end(), [](const Entry& e) { return static_cast<bool>(e.handle); }));
}

void RoutineHost::Dispose(std::unique_ptr<RoutineHost> host) {
    if (!host) return;
    if (!host->IsStepping()) return;  // unique_ptr frees it here
    host->StopAll();
    host->_disposed = true;
    Scheduler().disposedHosts.push_back(std::move(host));
}

void RoutineHost::Step(RoutinePhase phase) {
    if (_entries.empty() || _disposed) return;
    std::uint64_t frame = Time::FrameCount();
    // Routines started during this pass (appended past `count`) run from the next one.
    std::size_t count = _entries.size();
    {
        SteppingScope scope(_stepping);
        // One guard around the whole pass (a throw is rare; a guard per routine is not free): a
        // throw from outside a routine's body (a wait predicate, a polled operation) lands here,
        // the routine at `i` is stopped and the pass goes on after it.
        std::size_t i = 0;
        while (i < count && !_disposed) {
            bool finished = RunGuarded(ROUTINE_CONTEXT, [&] {
                for (; i < count; ++i) {
                    auto handle = _entries[i].handle;
                    if (!handle) continue;
                    if (phase != RoutinePhase::EndOfFrame && _entries[i].startFrame == frame) continue;
                    bool running = Detail::StepHandle(handle, phase);
                    if (_disposed) return;  // its owner went away during this routine's step
                    if (running || !_entries[i].handle) continue;  // still going, or stopped meanwhile
                    auto exception = handle.done() ? handle.promise().exception : nullptr;
                    _entries[i].handle = {};
                    Detail::DestroyHandle(handle);
                    if (exception) ReportRoutineException(exception);
                }
            });
            if (finished || _disposed) break;
            if (auto handle = std::exchange(_entries[i].handle, {})) Detail::DestroyHandle(handle);
            ++i;
        }
    }
    Detail::FlushDeferred();
    if (!_disposed) Sweep();
}

void RoutineHost::StepAll(RoutinePhase phase) {
    auto& scheduler = Scheduler();
    auto& hosts = scheduler.hosts;
    {
        SteppingScope scope(scheduler.hostIteration);
        std::size_t count = hosts.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (RoutineHost* host = hosts[i]) host->Step(phase);
        }
    }
    if (scheduler.hostIteration == 0) {
        // Moved out first: a host freed here may dispose of another.
        auto disposed = std::move(scheduler.disposedHosts);
        scheduler.disposedHosts.clear();
    }
    CompactRegistry();
}

}  // namespace Engine
