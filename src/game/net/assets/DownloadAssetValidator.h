#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/storage/Bytes.h"

#include "net/assets/DTODownloadAsset.h"

namespace Zelvin::Networking::DownloadAsset {

class StreamedBundle;

// Runs the acceptance test of finished bundle transfers on a worker thread, so that during a bulk
// download the main thread only hands results on. A transfer that took its body in as it arrived
// (StreamedBundle) is judged by that digest and those bytes, so its file is never read back. Verdicts come
// back on the main thread through the network pump, in the order the files were handed over; a step queued
// after them (a failed transfer to report) keeps its place too, so callers hear of finishes and failures in
// the order the transfers ended.
//
// Ownership: the main thread owns the queue of steps and every callback; the worker owns only
// the job it runs (the row's name and hash, two paths) and hands back a yes or no.
class DownloadAssetValidator {
public:
    using Verdict = std::function<void(bool accepted)>;

    static DownloadAssetValidator& Instance();

    DownloadAssetValidator();
    // Stops the worker after its current job; verdicts not yet delivered are dropped (their
    // files are swept or fetched again later).
    ~DownloadAssetValidator();
    DownloadAssetValidator(const DownloadAssetValidator&) = delete;
    DownloadAssetValidator& operator=(const DownloadAssetValidator&) = delete;

    // Main thread. Tests the file `staged` against the row; accepted, it is renamed to `target`,
    // otherwise deleted. `onVerdict` runs on the main thread after every step handed over before.
    void Validate(const DTODownloadAsset& info, std::string staged, std::string target, Verdict onVerdict);
    // The same for a file whose body was taken in as it arrived: `streamed` decides.
    void Validate(const DTODownloadAsset& info, std::string staged, std::string target,
                  StreamedBundle& streamed, Verdict onVerdict);
    // Main thread. Runs `step` after every step handed over before it: at once when none waits.
    void After(std::function<void()> step);
    // Main thread. Waits until the worker has renamed or deleted every file handed over (before
    // the cache folder is swept or deleted); delivers nothing.
    void WaitForFiles();
    // Main thread: steps handed over whose callbacks have not run yet.
    [[nodiscard]] std::size_t Waiting() const { return _steps.size(); }
    // Tests: while held, the worker starts no job, so failures can be lined up behind a file
    // still waiting for its test. Not with WaitForFiles.
    void Hold(bool held);

private:
    struct Job {
        std::uint64_t id = 0;
        std::string name;
        std::string hash;
        std::string staged;
        std::string target;
        bool isAssetBundle = false;
        // From the transfer: the digest of a raw file, or the bytes of an asset bundle, hashed by
        // the worker; without either, the staged file is read.
        std::optional<std::string> digest;
        std::optional<Bytes> bytes;
    };
    struct Step {
        std::uint64_t id = 0;  // 0: a plain step, ready at once
        Verdict onVerdict;
        std::function<void()> run;
    };

    static Job MakeJob(const DTODownloadAsset& info, std::string staged, std::string target);
    void Queue(Job job, Verdict onVerdict);
    static bool Accepts(const Job& job);
    // Main thread: runs the steps at the front whose verdicts are in.
    void Deliver();
    void StartWorkerIfGone();
    void Run();
    void OnForkedChild();

    // Reached by posted results, which may outlive the validator; the weak handle is never
    // changed, so the worker may copy it.
    std::shared_ptr<DownloadAssetValidator*> _self;
    const std::weak_ptr<DownloadAssetValidator*> _weakSelf;

    // Main thread only.
    std::deque<Step> _steps;
    std::uint64_t _nextId = 1;
    bool _delivering = false;

    // Shared with the worker.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    bool _busy = false;
    std::map<std::uint64_t, bool> _verdicts;
    bool _held = false;
    bool _stop = false;
    // A forked child has no worker, whatever the parent had: the handle is then let go.
    std::unique_ptr<std::thread> _thread;
};

}  // namespace Zelvin::Networking::DownloadAsset
