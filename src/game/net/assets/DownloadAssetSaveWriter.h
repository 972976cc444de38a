#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Base/Result.h"

namespace Zelvin::Networking::DownloadAsset {

// Writes the version save files away from the frame: a durable write can stall for a long time
// on a busy disk, and a bulk download records a bundle many times a second.
//
// Ownership: the main thread owns every record and hands the writer finished bytes; the writer
// thread owns only those bytes. One pending write per file: a newer one replaces an older one
// not yet started, since only the latest state is kept anyway. Each write replaces the file
// whole (temporary file, sync, rename), so a crash leaves the previous or the new file, never a
// broken one; what a crash can lose is only the latest records, and a bundle without a record
// is downloaded again.
class DownloadAssetSaveWriter {
public:
    static DownloadAssetSaveWriter& Instance();
    // False once the process-wide writer was destroyed at exit: owners going later must not
    // reach it (it made their deferred saves before it went).
    static bool Alive();

    DownloadAssetSaveWriter();
    // Makes what is deferred and writes what is pending, then stops the thread.
    ~DownloadAssetSaveWriter();
    DownloadAssetSaveWriter(const DownloadAssetSaveWriter&) = delete;
    DownloadAssetSaveWriter& operator=(const DownloadAssetSaveWriter&) = delete;

    // Main thread. Leaves the bytes of `path` to be made by `produce` once, at the end of the
    // frame: saves within one frame cost one serialisation. A later call replaces `produce`. The
    // failure of an earlier write of that path, if any.
    Engine::Status Defer(const std::string& path, std::function<std::string()> produce);
    // Main thread: makes the deferred bytes of `path` (every path when empty) now and queues them.
    void Produce(const std::string& path = {});
    // Main thread: forgets a deferred save of `path` without making it.
    void Forget(const std::string& path) { _deferred.erase(path); }

    // Queues the bytes for `path`, whose folder must exist (a folder removed meanwhile, as by a
    // reset of the data root, makes the write fail, never come back); the failure of an earlier
    // write of that path, if any.
    Engine::Status Write(const std::string& path, std::string bytes);
    // Main thread. Makes what is deferred, then waits until `path` (every path when empty) has
    // nothing pending or being written; the
    // failure of a write since the last report, if any.
    Engine::Status Flush(const std::string& path = {});
    // Main thread. Drops a deferred or pending write of `path` and waits for one in flight
    // (before the file is deleted).
    void Cancel(const std::string& path);
    // The bytes queued or being written for `path`: what the file holds once the writer is done.
    [[nodiscard]] std::shared_ptr<const std::string> Pending(const std::string& path);
    // The paths with bytes queued or being written.
    [[nodiscard]] std::vector<std::string> PendingPaths();

private:
    void ScheduleProduce();
    void Run();
    bool Busy(const std::string& path) const;
    Engine::Status TakeFailure(const std::string& path);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::map<std::string, std::shared_ptr<const std::string>> _pending;
    std::optional<std::string> _writing;
    std::shared_ptr<const std::string> _writingBytes;
    std::map<std::string, Engine::Error> _failures;
    bool _stop = false;
    // Main thread only.
    std::map<std::string, std::function<std::string()>> _deferred;
    int _produceHook = -1;
    std::int64_t _scheduledFrame = -1;
    std::thread _thread;
};

}  // namespace Zelvin::Networking::DownloadAsset
