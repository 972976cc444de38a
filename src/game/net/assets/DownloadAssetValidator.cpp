#include "net/assets/DownloadAssetValidator.h"

#include <pthread.h>

#include <new>
#include <optional>
#include <utility>

#include "Assets/AssetBundle.h"
#include "BuildConfig/BundleScramble.h"
#include "Net/WebRequestManager.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/LocalFile.h"
#include "net/assets/BundleDownloadRequest.h"
#include "net/assets/DownloadAssetFileUtil.h"

namespace Zelvin::Networking::DownloadAsset {

namespace {

using Storage::LocalFile;

// The catalogue comes from the host that serves the bundle, so a matching hash does not make a
// bundle sound: one that would inflate past the loader's limits never enters the cache. Bytes
// that are no archive at all are the loader's to refuse, as before.
bool KeepsToBundleLimits(Bytes stored) {
    Util::CryptoUtil::Xor(stored, BuildConfig::BUNDLE_SCRAMBLE_KEY, BuildConfig::BUNDLE_SCRAMBLE_LENGTH);
    const Engine::Status checked = Engine::AssetBundle::CheckArchive(stored);
    return checked ||
           checked.GetError().Code<Engine::AssetBundleError>() != Engine::AssetBundleError::TooLarge;
}

// Clears a flag however the block is left, so a callback that throws does not stop delivery.
struct FlagGuard {
    bool& flag;
    ~FlagGuard() { flag = false; }
};

}  // namespace

DownloadAssetValidator& DownloadAssetValidator::Instance() {
    static DownloadAssetValidator validator;
    // A fork copies the lock as it is and none of the threads: taken around the fork, it is free
    // in both processes, and the child forgets a worker it does not have.
    static const int registered =
        pthread_atfork([] { validator._mutex.lock(); }, [] { validator._mutex.unlock(); },
                       [] {
                           validator._mutex.unlock();
                           validator.OnForkedChild();
                       });
    (void)registered;
    return validator;
}

DownloadAssetValidator::DownloadAssetValidator()
    : _self(std::make_shared<DownloadAssetValidator*>(this)), _weakSelf(_self) {}

DownloadAssetValidator::~DownloadAssetValidator() {
    _self.reset();
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread && _thread->joinable()) _thread->join();
}

void DownloadAssetValidator::Validate(const DTODownloadAsset& info, std::string staged, std::string target,
                                      Verdict onVerdict) {
    Queue(MakeJob(info, std::move(staged), std::move(target)), std::move(onVerdict));
}

void DownloadAssetValidator::Validate(const DTODownloadAsset& info, std::string staged, std::string target,
                                      StreamedBundle& streamed, Verdict onVerdict) {
    Job job = MakeJob(info, std::move(staged), std::move(target));
    // Kept bytes are hashed by the worker: the network thread only moves them.
    if (streamed.KeepsBytes())
        job.bytes = streamed.TakeBytes();
    else
        job.digest = streamed.Digest();
    Queue(std::move(job), std::move(onVerdict));
}

DownloadAssetValidator::Job DownloadAssetValidator::MakeJob(const DTODownloadAsset& info, std::string staged,
                                                            std::string target) {
    Job job;
    job.name = info.identify();
    job.hash = info.hash;
    job.staged = std::move(staged);
    job.target = std::move(target);
    job.isAssetBundle = info.bundleType != "raw";
    return job;
}

void DownloadAssetValidator::Queue(Job job, Verdict onVerdict) {
    job.id = _nextId++;
    _steps.push_back(Step{job.id, std::move(onVerdict), nullptr});
    Engine::WebRequestManager::ExpectResult();
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        StartWorkerIfGone();
    }
    _wake.notify_one();
}

bool DownloadAssetValidator::Accepts(const Job& job) {
    if (!DownloadAssetFileUtil::IsValidHash(job.hash)) return false;
    if (job.digest) {
        if (*job.digest != job.hash) return false;
    } else if (job.bytes) {
        Util::CryptoUtil::Sha256Stream digest;
        digest.Update(job.name);
        digest.Update(ByteSpan(*job.bytes));
        if (digest.FinalHex() != job.hash) return false;
    } else if (!DownloadAssetFileUtil::ValidateFile(job.name, job.hash, job.staged)) {
        return false;
    }
    if (!job.isAssetBundle) return true;
    if (job.bytes) return KeepsToBundleLimits(*job.bytes);
    auto stored = LocalFile::LoadByte(job.staged);
    return stored && KeepsToBundleLimits(std::move(stored).Value());
}

void DownloadAssetValidator::After(std::function<void()> step) {
    if (_steps.empty()) {
        if (step) step();
        return;
    }
    _steps.push_back(Step{0, nullptr, std::move(step)});
}

void DownloadAssetValidator::WaitForFiles() {
    std::unique_lock lock(_mutex);
    if (!_jobs.empty()) StartWorkerIfGone();
    _idle.wait(lock, [&] { return _jobs.empty() && !_busy; });
}

void DownloadAssetValidator::Hold(bool held) {
    {
        std::lock_guard lock(_mutex);
        _held = held;
    }
    _wake.notify_all();
}

void DownloadAssetValidator::Deliver() {
    if (_delivering) return;
    _delivering = true;
    FlagGuard guard{_delivering};
    while (!_steps.empty()) {
        std::optional<bool> verdict;
        if (_steps.front().id != 0) {
            std::lock_guard lock(_mutex);
            auto found = _verdicts.find(_steps.front().id);
            if (found == _verdicts.end()) return;
            verdict = found->second;
            _verdicts.erase(found);
        }
        Step step = std::move(_steps.front());
        _steps.pop_front();
        if (verdict) {
            if (step.onVerdict) step.onVerdict(*verdict);
        } else if (step.run) {
            step.run();
        }
    }
}

void DownloadAssetValidator::StartWorkerIfGone() {
    if (_thread) return;
    _thread = std::make_unique<std::thread>([this] { Run(); });
}

void DownloadAssetValidator::OnForkedChild() {
    // The parent's worker goes on with the parent's files; the child drops what was handed over
    // (its callbacks never run) and starts a worker of its own when it needs one.
    (void)_thread.release();
    // The parent's worker may have been waiting on these: the child's copies count a waiter
    // that does not exist, and a notify or a destructor can wait for it. Fresh ones instead;
    // the copies are never destroyed.
    ::new (&_wake) std::condition_variable();
    ::new (&_idle) std::condition_variable();
    _jobs.clear();
    _verdicts.clear();
    _busy = false;
    _steps.clear();
}

void DownloadAssetValidator::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stop || (!_held && !_jobs.empty()); });
        if (_stop) return;
        std::uint64_t id = 0;
        bool accepted = false;
        {
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            _busy = true;
            lock.unlock();
            accepted = Accepts(job) && LocalFile::Move(job.staged, job.target).Ok();
            if (!accepted) (void)LocalFile::Delete(job.staged);
            id = job.id;
        }
        lock.lock();
        _verdicts[id] = accepted;
        // Posted without the lock: the pump that runs it takes the lock too.
        lock.unlock();
        Engine::WebRequestManager::PostResult([self = _weakSelf] {
            if (auto alive = self.lock()) (*alive)->Deliver();
        });
        lock.lock();
        // Idle only once the job is freed and its verdict posted: after WaitForFiles this thread
        // holds nothing and allocates nothing, so a fork then cannot copy a lock it holds.
        _busy = false;
        _idle.notify_all();
    }
}

}  // namespace Zelvin::Networking::DownloadAsset
