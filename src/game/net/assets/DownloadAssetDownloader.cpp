/*
 * Brings bundles from a base URL into the hash-named cache, joining requests for the same bundle
 * into one transfer. A bundle the version manager does not need finishes at once; for others the
 * callbacks go into a map keyed by identify() and a request goes to the shared download queue.
 * When a transfer ends, the validator tests its staging file, and the verdict leads to the finish
 * callbacks or to the error path. A failed bundle keeps its map entry, so Retry can send the same
 * request again and still reach the waiting callers. Request callbacks use weak_from_this, so a
 * shared_ptr must own the downloader before a bundle is requested.
 */
#include "net/assets/DownloadAssetDownloader.h"

#include <algorithm>
#include <utility>

#include "app/storage/LocalFile.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadAssetValidator.h"
#include "net/assets/DownloadManager.h"

namespace Zelvin::Networking::DownloadAsset {
namespace {

using Storage::LocalFile;

}  // namespace

DownloadAssetDownloader::DownloadAssetDownloader() {
    // Staging files of transfers that no longer run (a crash, or a dropped transfer); files still
    // being hash-tested are renamed or deleted first.
    if (!Game::DownloadManager::Instance().isDownloading()) {
        // The sweep goes by file name alone and would take the file of a running transfer too,
        // hence the check that the queue is idle.
        DownloadAssetValidator::Instance().WaitForFiles();
        DownloadAssetFileUtil::SweepStagingFiles();
    }
}

// Wraps the finish callback of every row around one shared counter, so onComplete runs with the
// last finish, whether rows end inside the loop or much later. With 3 rows of which 2 are stored
// already, the loop brings the counter to 2 and the one transfer brings it to 3. Error events pass
// through uncounted: a failed row holds the batch open until a retry finishes it.
template <class PerRow>
void DownloadAssetDownloader::RunBatch(const std::vector<DTODownloadAsset>& infos,
                                       const DownloadEventHandler& handler, BatchComplete onComplete,
                                       PerRow perRow) {
    // No row would ever raise the counter, so an empty batch completes here.
    if (infos.empty()) {
        if (onComplete) onComplete();
        return;
    }
    // On the heap, because the wrappers outlive this call while transfers are pending.
    auto finished = std::make_shared<std::size_t>(0);
    const std::size_t total = infos.size();
    for (const auto& info : infos) {
        DownloadEventHandler wrap;
        wrap.finishEvent = [finish = handler.finishEvent, finished, total,
                            onComplete](const DownloadBundleInfo& done) {
            // The row's own callback comes before the count, so the last row has been reported
            // when onComplete runs.
            if (finish) finish(done);
            if (++*finished == total && onComplete) onComplete();
        };
        wrap.errorFinishEvent = handler.errorFinishEvent;
        wrap.dependencyFinishEvent = handler.dependencyFinishEvent;
        wrap.progressEvent = handler.progressEvent;
        perRow(info, wrap);
    }
}

void DownloadAssetDownloader::Download(const std::vector<DTODownloadAsset>& infos,
                                       const DownloadEventHandler& handler, BatchComplete onComplete) {
    RunBatch(
        infos, handler, std::move(onComplete),
        [this](const DTODownloadAsset& info, const DownloadEventHandler& wrap) { Download(info, wrap); });
}

void DownloadAssetDownloader::DownloadNoneUseExistInNeedDownloadCheck(
    const std::vector<DTODownloadAsset>& infos, const DownloadEventHandler& handler,
    BatchComplete onComplete) {
    // Taken once for the whole batch. The lambda may hold it by reference because RunBatch calls
    // perRow only before it returns.
    const CacheListing listing = DownloadAssetFileUtil::CreateInCacheAssetList();
    RunBatch(infos, handler, std::move(onComplete),
             [this, &listing](const DTODownloadAsset& info, const DownloadEventHandler& wrap) {
                 Download(info, wrap, listing);
             });
}

void DownloadAssetDownloader::DownloadIfNeed(const DTODownloadAsset& info,
                                             const DownloadEventHandler& handler) {
    // Without a version manager every bundle counts as needed.
    if (_version && !_version->IsNeedDownloadBundle(info)) return FinishAtOnce(info, handler);
    DownloadBundle(info, handler);
}

void DownloadAssetDownloader::DownloadIfNeed(const DTODownloadAsset& info,
                                             const DownloadEventHandler& handler,
                                             const CacheListing& fileList) {
    if (_version && !_version->IsNeedDownloadBundle(info, fileList)) return FinishAtOnce(info, handler);
    DownloadBundle(info, handler);
}

void DownloadAssetDownloader::FinishAtOnce(const DTODownloadAsset& info,
                                           const DownloadEventHandler& handler) const {
    // No map entry is made on this path, so isDownloading() and downloadRequestQuantity() never
    // see the bundle.
    handler.InvokeFinishEvent(DownloadBundleInfo(info.identify(), info.hash, info.bundleType));
}

void DownloadAssetDownloader::DownloadBundle(const DTODownloadAsset& info,
                                             const DownloadEventHandler& handler) {
    // A malformed hash would become a path and a URL: refuse it before anything is stored.
    if (!DownloadAssetFileUtil::IsValidHash(info.hash)) {
        handler.InvokeErrorFinishEvent(ErrorType::ValidateFailed, info.identify());
        return;
    }
    const std::string name = info.identify();
    auto found = _downloadingBundleHandlers.find(name);
    // A second request for the same name adds its callbacks and starts no transfer. That includes
    // a failed bundle awaiting Retry: the newcomer waits along with it.
    if (found != _downloadingBundleHandlers.end()) {
        found->second.AddEvent(handler);
        return;
    }
    // Entered before the request is registered, since progress, finish and error all look the
    // callers up by this name and tell nobody when it is missing.
    _downloadingBundleHandlers.emplace(name, handler);
    auto request = CreateDownloadReqest(info);
    // The request owns the callbacks set below, so a strong handle to itself would form a cycle
    // that never frees it.
    std::weak_ptr<DownloadAssetDownloader> self = weak_from_this();
    std::weak_ptr<Download::DownloadRequest> weakRequest = request;
    // Without a downloader nobody will have the body tested, so its staging file is deleted
    // instead. The cast gives null for a request that is no BundleDownloadRequest, and nothing is
    // deleted then.
    request->onRequestFinish = [self, weakRequest, info](Download::DownloadRequest&) {
        auto alive = self.lock();
        auto req = weakRequest.lock();
        if (alive && req)
            alive->OnTransferFinished(info, req);
        else if (auto bundle = std::dynamic_pointer_cast<BundleDownloadRequest>(req))
            (void)LocalFile::Delete(bundle->savePath);
    };
    request->onRequestErrorFinish = [self, weakRequest, info](Download::DownloadRequest& failed) {
        auto alive = self.lock();
        auto req = weakRequest.lock();
        if (auto bundle = std::dynamic_pointer_cast<BundleDownloadRequest>(req))
            (void)LocalFile::Delete(bundle->savePath);
        if (!alive || !req) return;
        const ErrorType type = ToErrorType(failed.error);
        // Read at the time of the failure and compared again when the step below gets its turn: 4
        // here and 5 there tells that the queue was restarted in between.
        const std::uint64_t restarts = Game::DownloadManager::Instance().restarts();
        // Behind the hash tests of transfers that ended before this one.
        DownloadAssetValidator::Instance().After([self, req, info, type, restarts] {
            // Locked anew, as the downloader may have gone while this step waited.
            auto downloader = self.lock();
            if (!downloader) return;
            // The abort of a transfer another failure stopped. When that stop was answered (the
            // queue runs again) before this report had its turn, the bundle is sent again:
            // failing it would stop the queue, and ask the player, a second time.
            const auto& queue = Game::DownloadManager::Instance();
            // An aborted transfer whose queue is still stopped falls through to OnDownloadError
            // and joins the requests that Retry sends again. Other error types are reported
            // whatever the queue did.
            if (type == ErrorType::Aborted && queue.restarts() != restarts && !queue.isPaused()) {
                downloader->SendAgain(info, req);
                return;
            }
            downloader->OnDownloadError(type, info, req);
        });
    };
    if (ReportsProgress()) {
        request->onProgress = [self, info](Download::DownloadRequest&, float prev, float current) {
            if (auto alive = self.lock()) alive->OnProgress(info, prev, current);
        };
    }
    // Copied per request: a later set_timeout affects only bundles sent after it.
    request->timeout = _timeout;
    _request.push_back(request);
    Game::DownloadManager::Instance().RegisterRequest(request);
}

DownloadAssetDownloader::RequestPtr DownloadAssetDownloader::CreateDownloadReqest(
    const DTODownloadAsset& info) {
    // A staging file of its own per transfer: a bundle asked for again (after ClearRequest) while
    // the last transfer's file is still being tested never shares that file.
    static std::uint64_t transfers = 0;
    // The counter is raised before use, so the first transfer is number 1 and a second one of the
    // same hash gets a different file. A retried request is the same object and keeps its path.
    return std::make_shared<BundleDownloadRequest>(
        _baseURL, DownloadAssetFileUtil::StagingPath(info.hash, ++transfers), info, nullptr, nullptr);
}

void DownloadAssetDownloader::OnTransferFinished(const DTODownloadAsset& info, const RequestPtr& request) {
    // The queue has refilled the slot already; the test runs on the worker while the next
    // transfers move, and its verdict comes back in the order the transfers ended.
    std::weak_ptr<DownloadAssetDownloader> self = weak_from_this();
    // Holds because CreateDownloadReqest of this class builds a BundleDownloadRequest. A subclass
    // that builds another type must override this method as well, as
    // StreamingAssetsAssetBundleDownloader does.
    auto& bundle = static_cast<BundleDownloadRequest&>(*request);
    auto verdict = [self, info, request](bool accepted) {
        auto alive = self.lock();
        if (!alive) return;
        if (!accepted) {
            alive->OnDownloadError(ErrorType::ValidateFailed, info, request);
            return;
        }
        alive->DownloadBundlePostProcess(info);
        alive->RemoveRequest(request);
        Game::DownloadManager::Instance().StartWaiting();
    };
    auto& validator = DownloadAssetValidator::Instance();
    std::string target = DownloadAssetFileUtil::PrependDownloadAssetCachePath(info.hash);
    // The body was hashed as it arrived; the file is only renamed or deleted.
    if (auto streamed = bundle.TakeStreamed())
        validator.Validate(info, bundle.savePath, std::move(target), *streamed, std::move(verdict));
    else
        validator.Validate(info, bundle.savePath, std::move(target), std::move(verdict));
}

void DownloadAssetDownloader::RemoveRequest(const RequestPtr& request) {
    _request.erase(std::remove(_request.begin(), _request.end(), request), _request.end());
}

void DownloadAssetDownloader::DownloadBundlePostProcess(const DTODownloadAsset& info) {
    auto found = _downloadingBundleHandlers.find(info.identify());
    if (found == _downloadingBundleHandlers.end()) return;
    // Moved out and erased before the callers are told, so a callback may ask for the same bundle
    // again or call ClearRequest without touching the entry in use.
    DownloadEventHandler handler = std::move(found->second);
    _downloadingBundleHandlers.erase(found);
    handler.InvokeFinishEvent(DownloadBundleInfo(info.identify(), info.hash, info.bundleType));
}

// Moves the request from the running list to the failed one and tells the callers. The map entry
// stays, so the bundle still counts as downloading until Retry succeeds or ClearRequest drops it.
void DownloadAssetDownloader::OnDownloadError(ErrorType type, const DTODownloadAsset& info,
                                              const RequestPtr& request) {
    RemoveRequest(request);
    const std::string name = info.identify();
    auto found = _downloadingBundleHandlers.find(name);
    // Cleared meanwhile: the request is forgotten and the queue is left running.
    if (found == _downloadingBundleHandlers.end()) return;
    _errorRequests.push_back(request);
    // A copy, because a callback may clear the map while the handler runs.
    DownloadEventHandler handler = found->second;
    handler.InvokeErrorFinishEvent(type, name);
    if (!StopsQueueOnFailure()) return;
    auto& queue = Game::DownloadManager::Instance();
    queue.Abort();
    queue.Pause();
}

void DownloadAssetDownloader::SendAgain(const DTODownloadAsset& info, const RequestPtr& request) {
    // Dropped meanwhile (ClearRequest): nobody waits for it.
    if (!_downloadingBundleHandlers.contains(info.identify())) return RemoveRequest(request);
    // The request never left _request on this path, so it is not added again as Retry does.
    Game::DownloadManager::Instance().RetryDownload(request);
}

void DownloadAssetDownloader::OnProgress(const DTODownloadAsset& info, float prev, float current) {
    const std::string name = info.identify();
    auto found = _downloadingBundleHandlers.find(name);
    if (found == _downloadingBundleHandlers.end()) return;
    DownloadEventHandler handler = found->second;
    handler.InvokeProgress(ProgressInfo{name, prev, current});
}

void DownloadAssetDownloader::Retry() {
    // With no failed bundle the queue is not restarted either.
    if (_errorRequests.empty()) return;
    // Moved to a local list, so a request that fails again is not appended to the one being
    // walked.
    auto retried = std::move(_errorRequests);
    _errorRequests.clear();
    auto& queue = Game::DownloadManager::Instance();
    for (const auto& request : retried) {
        // Back among the registered ones, so a later ClearRequest takes them out of the queue.
        _request.push_back(request);
        queue.RetryDownload(request);
    }
    queue.Restart();
}

void DownloadAssetDownloader::ClearRequest() {
    // Lists and callbacks are emptied before the queue is touched, so an event raised by a removal
    // finds no entry and reaches no caller. Failed requests have already left _request.
    _errorRequests.clear();
    _downloadingBundleHandlers.clear();
    auto registered = std::move(_request);
    _request.clear();
    auto& queue = Game::DownloadManager::Instance();
    for (const auto& request : registered)
        queue.RemoveRequest(*request);
}

DownloadAssetDownloader::RequestPtr StreamingAssetsAssetBundleDownloader::CreateDownloadReqest(
    const DTODownloadAsset& info) {
    // Takes no staging path, as the body is not stored.
    return std::make_shared<StreamingAssetsAssetBundleDownloadRequest>(baseURL(), info, nullptr, nullptr);
}

void StreamingAssetsAssetBundleDownloader::OnTransferFinished(const DTODownloadAsset& info,
                                                              const RequestPtr& request) {
    // In its turn among the bundles still being tested.
    std::weak_ptr<DownloadAssetDownloader> self = weak_from_this();
    DownloadAssetValidator::Instance().After([self, info, request] {
        // The cast back to this class is needed for access: a derived class reaches protected
        // members of its base only through its own type.
        auto alive = std::static_pointer_cast<StreamingAssetsAssetBundleDownloader>(self.lock());
        if (!alive) return;
        alive->DownloadBundlePostProcess(info);
        alive->RemoveRequest(request);
    });
}

}  // namespace Zelvin::Networking::DownloadAsset
