/*
 * Moves save files to disk on a background thread and reports each failure later. Saves gather in
 * _deferred, touched without the lock by the main thread; a frame hook or an explicit Produce
 * turns them into bytes, and Write queues those in _pending for Run to write one at a time.
 * Everything shared with the thread is guarded by _mutex: _wake signals new work or stop, _idle
 * signals a finished write. A failed write waits in _failures until a later call for that path
 * collects it.
 */
#include "net/assets/DownloadAssetSaveWriter.h"

#include <utility>

#include "Base/DurableFile.h"
#include "Core/Application.h"
#include "Time/Time.h"

namespace Zelvin::Networking::DownloadAsset {

namespace {

// Plain data, so it can be read after the writer's own destruction at exit.
bool g_writerGone = false;

}  // namespace

bool DownloadAssetSaveWriter::Alive() {
    return !g_writerGone;
}

DownloadAssetSaveWriter& DownloadAssetSaveWriter::Instance() {
    static DownloadAssetSaveWriter writer;
    return writer;
}

// _thread is declared last in the class, so the mutex, conditions and maps that Run uses exist
// before the thread starts.
DownloadAssetSaveWriter::DownloadAssetSaveWriter() : _thread([this] { Run(); }) {}

DownloadAssetSaveWriter::~DownloadAssetSaveWriter() {
    // Owners of deferred saves may be destroyed after this (statics at exit): their saves are
    // made now. The frame hook is left alone: the loop may be gone by now.
    Produce();
    g_writerGone = true;
    {
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

Engine::Status DownloadAssetSaveWriter::Defer(const std::string& path, std::function<std::string()> produce) {
    _deferred[path] = std::move(produce);
    ScheduleProduce();
    std::lock_guard lock(_mutex);
    return TakeFailure(path);
}

void DownloadAssetSaveWriter::ScheduleProduce() {
    const std::int64_t frame = Engine::Time::FrameCount();
    // A hook added in frame 10 is still trusted in frames 10 and 11; a call in frame 12 takes it
    // for lost.
    if (_produceHook >= 0 && frame <= _scheduledFrame + 1) return;
    // A hook that never ran (the loop's hooks were reset) is replaced; what it left is made now.
    if (_produceHook >= 0) {
        Engine::Application::RemoveFrameHook(_produceHook);
        _produceHook = -1;
        auto deferred = std::move(_deferred);
        _deferred.clear();
        for (auto& [path, produce] : deferred)
            if (produce) (void)Write(path, produce());
        return;
    }
    _scheduledFrame = frame;
    _produceHook = Engine::Application::AddFrameHook(Engine::FramePhase::EndOfFrame, [this] {
        Engine::Application::RemoveFrameHook(_produceHook);
        // Cleared before Produce, so a produce callback that defers again can register a new hook.
        _produceHook = -1;
        Produce();
    });
}

void DownloadAssetSaveWriter::Produce(const std::string& path) {
    auto take = [&](auto it) {
        auto produce = std::move(it->second);
        std::string target = it->first;
        // Erased before produce() runs, so a save deferred from inside it is a new entry and is
        // not lost. The path was copied first because erasing destroys the key.
        _deferred.erase(it);
        if (produce) (void)Write(target, produce());
    };
    if (!path.empty()) {
        if (auto found = _deferred.find(path); found != _deferred.end()) take(found);
        return;
    }
    while (!_deferred.empty())
        take(_deferred.begin());
}

Engine::Status DownloadAssetSaveWriter::Write(const std::string& path, std::string bytes) {
    Engine::Status failure = Engine::Success();
    {
        std::lock_guard lock(_mutex);
        // The returned failure belongs to an earlier write; the outcome of these bytes shows only
        // in a later call.
        failure = TakeFailure(path);
        _pending[path] = std::make_shared<const std::string>(std::move(bytes));
    }
    _wake.notify_one();
    return failure;
}

Engine::Status DownloadAssetSaveWriter::Flush(const std::string& path) {
    Produce(path);
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return !Busy(path); });
    if (!path.empty()) return TakeFailure(path);
    if (_failures.empty()) return Engine::Success();
    // With an empty path one failure is reported per call, the first by path order; the others
    // stay recorded.
    return TakeFailure(_failures.begin()->first);
}

void DownloadAssetSaveWriter::Cancel(const std::string& path) {
    _deferred.erase(path);
    std::unique_lock lock(_mutex);
    // Unqueued before the wait, so the thread cannot start it next. The failure is erased after
    // the wait, since the write in flight may still add one.
    _pending.erase(path);
    _idle.wait(lock, [&] { return _writing != path; });
    _failures.erase(path);
}

std::shared_ptr<const std::string> DownloadAssetSaveWriter::Pending(const std::string& path) {
    // Deferred bytes are read from their owner when asked for.
    if (_deferred.count(path)) Produce(path);
    std::lock_guard lock(_mutex);
    // Queued bytes are newer than those being written for the same path, so they are looked up
    // first.
    if (auto found = _pending.find(path); found != _pending.end()) return found->second;
    if (_writing == path) return _writingBytes;
    return nullptr;
}

std::vector<std::string> DownloadAssetSaveWriter::PendingPaths() {
    std::lock_guard lock(_mutex);
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : _pending)
        paths.push_back(path);
    // A path queued again while its older bytes are being written is listed twice.
    if (_writing) paths.push_back(*_writing);
    return paths;
}

// The caller must hold _mutex.
bool DownloadAssetSaveWriter::Busy(const std::string& path) const {
    if (path.empty()) return !_pending.empty() || _writing.has_value();
    return _pending.count(path) > 0 || _writing == path;
}

// The caller must hold _mutex. `path` may be the key inside _failures, as in Flush, so it must not
// be used after the erase.
Engine::Status DownloadAssetSaveWriter::TakeFailure(const std::string& path) {
    auto found = _failures.find(path);
    if (found == _failures.end()) return Engine::Success();
    Engine::Error error = std::move(found->second);
    _failures.erase(found);
    return error;
}

void DownloadAssetSaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stop || !_pending.empty(); });
        // Stop alone does not end the loop: it returns only once the queue is empty.
        if (_pending.empty()) return;  // stopping, and everything is written
        auto next = _pending.begin();
        std::string path = next->first;
        std::shared_ptr<const std::string> bytes = std::move(next->second);
        _pending.erase(next);
        // Published before unlocking, so Pending, Flush and Cancel still see the write while the
        // slow disk work runs without the lock.
        _writing = path;
        _writingBytes = bytes;
        lock.unlock();
        Engine::Status written = Engine::DurableFile::Write(path, *bytes);
        lock.lock();
        _writing.reset();
        _writingBytes.reset();
        if (!written) _failures.insert_or_assign(path, written.GetError());
        _idle.notify_all();
    }
}

}  // namespace Zelvin::Networking::DownloadAsset
