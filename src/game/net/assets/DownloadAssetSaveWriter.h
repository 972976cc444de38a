#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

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

    DownloadAssetSaveWriter();
    // Writes what is pending, then stops the thread.
    ~DownloadAssetSaveWriter();
    DownloadAssetSaveWriter(const DownloadAssetSaveWriter&) = delete;
    DownloadAssetSaveWriter& operator=(const DownloadAssetSaveWriter&) = delete;

    // Queues the bytes for `path`, whose folder must exist (a folder removed meanwhile, as by a
    // reset of the data root, makes the write fail, never come back); the failure of an earlier
    // write of that path, if any.
    Engine::Status Write(const std::string& path, std::string bytes);
    // Waits until `path` (every path when empty) has nothing pending or being written; the
    // failure of a write since the last report, if any.
    Engine::Status Flush(const std::string& path = {});
    // Drops a pending write of `path` and waits for one in flight (before the file is deleted).
    void Cancel(const std::string& path);

private:
    void Run();
    bool Busy(const std::string& path) const;
    Engine::Status TakeFailure(const std::string& path);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::map<std::string, std::string> _pending;
    std::optional<std::string> _writing;
    std::map<std::string, Engine::Error> _failures;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace Zelvin::Networking::DownloadAsset
