#include "net/assets/DownloadAssetSaveWriter.h"

#include <utility>

#include "Base/DurableFile.h"

namespace Zelvin::Networking::DownloadAsset {

DownloadAssetSaveWriter& DownloadAssetSaveWriter::Instance() {
    static DownloadAssetSaveWriter writer;
    return writer;
}

DownloadAssetSaveWriter::DownloadAssetSaveWriter() : _thread([this] { Run(); }) {}

DownloadAssetSaveWriter::~DownloadAssetSaveWriter() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

Engine::Status DownloadAssetSaveWriter::Write(const std::string& path, std::string bytes) {
    Engine::Status failure = Engine::Success();
    {
        std::lock_guard lock(_mutex);
        failure = TakeFailure(path);
        _pending[path] = std::move(bytes);
    }
    _wake.notify_one();
    return failure;
}

Engine::Status DownloadAssetSaveWriter::Flush(const std::string& path) {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return !Busy(path); });
    if (!path.empty()) return TakeFailure(path);
    if (_failures.empty()) return Engine::Success();
    return TakeFailure(_failures.begin()->first);
}

void DownloadAssetSaveWriter::Cancel(const std::string& path) {
    std::unique_lock lock(_mutex);
    _pending.erase(path);
    _idle.wait(lock, [&] { return _writing != path; });
    _failures.erase(path);
}

bool DownloadAssetSaveWriter::Busy(const std::string& path) const {
    if (path.empty()) return !_pending.empty() || _writing.has_value();
    return _pending.count(path) > 0 || _writing == path;
}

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
        if (_pending.empty()) return;  // stopping, and everything is written
        auto next = _pending.begin();
        std::string path = next->first;
        std::string bytes = std::move(next->second);
        _pending.erase(next);
        _writing = path;
        lock.unlock();
        Engine::Status written = Engine::DurableFile::Write(path, bytes);
        lock.lock();
        _writing.reset();
        if (!written) _failures.insert_or_assign(path, written.GetError());
        _idle.notify_all();
    }
}

}  // namespace Zelvin::Networking::DownloadAsset
