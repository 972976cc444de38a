/*
 * Carries one catalogue from setup through preparation to downloads and their bookkeeping.
 * Initialize must come first, since it creates the parts that the other methods use; Prepare then
 * lets the subclass obtain the catalogue. Requests made before preparation ends are parked and run
 * again or refused when it is answered. A running request becomes catalogue rows, which go to the
 * downloader with wrapped callbacks, so that version records, old cache files and the loader are
 * brought up to date before the caller hears of a finished bundle.
 */
#include "net/assets/DownloadAssetController.h"

#include <string>
#include <utility>

#include "Base/Debug.h"
#include "net/assets/DownloadAssetFileUtil.h"

namespace Zelvin::Networking::DownloadAsset {

// The parts are null until Initialize has run, so an earlier call changes nothing.
void DownloadAssetController::set_timeout(float seconds) {
    if (downloader) downloader->set_timeout(seconds);
    if (bundleCSV) bundleCSV->set_timeout(seconds);
}

void DownloadAssetController::Initialize() {
    // On a repeated Initialize the old loader must let go of its bundles before it is replaced
    // below, because afterwards nothing here refers to it.
    if (loader) loader->DestroyBundleAll(false);
    auto factory = CreateFactory();
    // If the subclass supplies no factory, the parts from before stay in use.
    if (factory) {
        version = factory->CreateVersionManager(saveDataFileName());
        downloader = factory->CreateDownloader();
        downloader->SetVersionManager(version);
        loader = factory->CreateLoader();
        bundleCSV = factory->CreateBundleCSV();
    }
    set_baseURL("https://");
    // This comes after the parts are created, so that the new downloader and catalogue receive the
    // default rather than the ones being replaced.
    set_timeout(Download::DownloadRequest::DEFAULT_TIMEOUT);
    // Handlers registered in the container before this point are dropped and have to be registered
    // again.
    eventHandlerContainer = DownloadAssetEventHandlerContainer{};
}

void DownloadAssetController::Prepare(PrepareFinish onFinish, PrepareError onErrorFinish, bool isCSVParse) {
    // The controller must be owned by a shared_ptr. Otherwise this pointer is empty, no answer can
    // be settled and the count of running preparations never goes down.
    std::weak_ptr<DownloadAssetController> self = weak_from_this();
    // Counted before PrepareController runs, because the subclass may answer before that call
    // returns and settle takes the count down again.
    ++_preparing;
    // One answer per preparation counts, whatever the subclass calls back.
    auto answered = std::make_shared<bool>(false);
    auto settle = [answered](const std::shared_ptr<DownloadAssetController>& alive, bool prepared) {
        // The exchange returns the old value: false on the first answer, which goes through, and
        // true on a second, which leaves the count and the flag alone.
        if (!alive || std::exchange(*answered, true)) return;
        --alive->_preparing;
        alive->_isPrepareFinish = prepared;
    };
    PrepareController(
        [self, onFinish, settle] {
            // The state is settled first so that a request made inside onFinish already finds the
            // controller prepared. Parked requests follow after onFinish, and the locked pointer
            // keeps the controller alive through all three steps.
            auto alive = self.lock();
            settle(alive, true);
            if (onFinish) onFinish();
            if (alive) alive->AnswerWaiting();
        },
        [self, onErrorFinish, settle](ErrorType type) {
            // The waiters are answered after onErrorFinish on purpose. If that callback starts
            // another Prepare, the count is above zero again and AnswerWaiting keeps them for the
            // new attempt instead of refusing them.
            auto alive = self.lock();
            settle(alive, false);
            if (onErrorFinish) onErrorFinish(type);
            if (alive) alive->AnswerWaiting();
        },
        isCSVParse);
}

void DownloadAssetController::WhenPrepared(std::function<void()> request, std::function<void()> refuse) {
    // Callers come here only while the controller is not prepared. With a preparation running the
    // request is parked; with none running nothing would ever wake it, so it is refused at once.
    if (_preparing > 0) {
        _waiting.push_back({std::move(request), std::move(refuse)});
        return;
    }
    Engine::Debug::LogWarning("download: a request before the catalogue was prepared");
    if (refuse) refuse();
}

void DownloadAssetController::AnswerWaiting() {
    // A failed preparation keeps its waiters while another one is still under way.
    if (!_isPrepareFinish && _preparing > 0) return;
    // The list is emptied before any callback runs, because a callback may park a new request and
    // growing the list during the loop would invalidate its iterators.
    auto waiting = std::exchange(_waiting, {});
    for (auto& entry : waiting) {
        // The flag is read for each entry, so a callback that changes the state decides how the
        // rest are answered.
        if (_isPrepareFinish) {
            if (entry.request) entry.request();
        } else if (entry.refuse) {
            entry.refuse();
        }
    }
}

void DownloadAssetController::RefuseNotPrepared(const DownloadEventHandler& handler,
                                                const std::vector<std::string>& names) {
    // A request without names still gets one error, so its caller is not left without an answer.
    if (names.empty()) handler.InvokeErrorFinishEvent(ErrorType::Prepare, "Not Prepared");
    for (const auto& name : names)
        handler.InvokeErrorFinishEvent(ErrorType::Prepare, "Not Prepared : " + name);
}

// No value means not prepared, while a value with an empty file list means that nothing needs
// downloading.
std::optional<DownloadAssetInfo> DownloadAssetController::CreateNeededDownloadAssetInfo() {
    if (!_isPrepareFinish) return std::nullopt;
    // The cache is listed once and reused for every bundle, which spares a separate look at the
    // storage for each catalogue row.
    const CacheListing listing = DownloadAssetFileUtil::CreateInCacheAssetList();
    DownloadAssetInfo info;
    for (const auto& name : bundleCSV->keys()) {
        // Names containing "raw/movie" are left out unless they also contain the one opening
        // prefix. For example, "raw/movie/ending" is skipped, and "raw/movie/opening_80000001"
        // goes on to the version check. The texts match anywhere in the name.
        if (name.find("raw/movie") != std::string::npos &&
            name.find("raw/movie/opening_80000001") == std::string::npos)
            continue;
        auto row = FindAssetInfo(name);
        if (row && version->IsNeedDownloadBundle(*row, listing)) {
            info.files.push_back(name);
            // Row sizes are 32-bit but the sum is 64-bit, so a total above 2,147,483,647 bytes
            // still fits.
            info.totalByteSize += row->size;
        }
    }
    return info;
}

void DownloadAssetController::DownloadInitialBundle(const DownloadAssetInfo& info,
                                                    const DownloadEventHandler& handler,
                                                    BatchComplete onComplete) {
    if (!_isPrepareFinish) {
        std::weak_ptr<DownloadAssetController> self = weak_from_this();
        // The parked request holds copies of its arguments and only a weak pointer, because the
        // controller owns the waiting list and a strong one would keep it alive through itself.
        WhenPrepared(
            [self, info, handler, onComplete] {
                if (auto alive = self.lock()) alive->DownloadInitialBundle(info, handler, onComplete);
            },
            [info, handler] { RefuseNotPrepared(handler, info.files); });
        return;
    }
    // Names that the catalogue does not hold are dropped here without an error, unlike in
    // DownloadBundle.
    StartDownloadBundle(BundleNamesToDTODownloadAssets(info.files), handler, std::move(onComplete), true);
}

void DownloadAssetController::DownloadInitialBundle(const DownloadEventHandler& handler,
                                                    BatchComplete onComplete) {
    if (!_isPrepareFinish) {
        // The list is made from the catalogue, so it waits for it too.
        std::weak_ptr<DownloadAssetController> self = weak_from_this();
        WhenPrepared(
            [self, handler, onComplete] {
                if (auto alive = self.lock()) alive->DownloadInitialBundle(handler, onComplete);
            },
            [handler] { RefuseNotPrepared(handler, {}); });
        return;
    }
    // The controller is prepared at this point, so the info has a value; an empty list is passed
    // on as well.
    auto info = CreateNeededDownloadAssetInfo();
    if (info) DownloadInitialBundle(*info, handler, std::move(onComplete));
}

void DownloadAssetController::DownloadBundle(const std::vector<std::string>& bundleNames,
                                             const DownloadEventHandler& handler, BatchComplete onComplete) {
    if (!_isPrepareFinish) {
        std::weak_ptr<DownloadAssetController> self = weak_from_this();
        WhenPrepared(
            [self, bundleNames, handler, onComplete] {
                if (auto alive = self.lock()) alive->DownloadBundle(bundleNames, handler, onComplete);
            },
            [bundleNames, handler] { RefuseNotPrepared(handler, bundleNames); });
        return;
    }
    std::vector<DTODownloadAsset> rows;
    for (const auto& name : bundleNames) {
        auto row = FindAssetInfo(name);
        if (!row) {
            // One unknown name cancels the whole request before anything starts. For {a, missing,
            // b} the handler gets a single NotFindBundle error, neither a nor b is downloaded and
            // onComplete is not called.
            handler.InvokeErrorFinishEvent(ErrorType::NotFindBundle, "Not Find Bundle : " + name);
            return;
        }
        rows.push_back(*row);
    }
    DownloadBundle(rows, handler, std::move(onComplete));
}

void DownloadAssetController::DownloadBundle(const std::vector<DTODownloadAsset>& infos,
                                             const DownloadEventHandler& handler, BatchComplete onComplete) {
    // No check for preparation is needed here, since StartDownloadBundle parks or refuses the rows
    // itself.
    StartDownloadBundle(infos, handler, std::move(onComplete), false);
}

void DownloadAssetController::StartDownloadBundle(const std::vector<DTODownloadAsset>& infos,
                                                  const DownloadEventHandler& handler,
                                                  BatchComplete onComplete, bool byListing) {
    if (!_isPrepareFinish) {
        std::weak_ptr<DownloadAssetController> self = weak_from_this();
        std::vector<std::string> names;
        // The names are collected in advance because a refusal reports one error for each of them.
        for (const auto& row : infos)
            names.push_back(row.name);
        WhenPrepared(
            [self, infos, handler, onComplete, byListing] {
                if (auto alive = self.lock())
                    alive->StartDownloadBundle(infos, handler, onComplete, byListing);
            },
            [names, handler] { RefuseNotPrepared(handler, names); });
        return;
    }
    std::weak_ptr<DownloadAssetController> self = weak_from_this();
    DownloadEventHandler wrap;
    // The bookkeeping runs before the caller's finish callback, so a caller that loads the bundle
    // from there meets the new version record and an informed loader. If the controller is gone,
    // the caller's callback is not run either.
    wrap.finishEvent = [self, finish = handler.finishEvent](const DownloadBundleInfo& info) {
        auto alive = self.lock();
        if (!alive) return;
        alive->eventHandlerContainer.InvokeDownloadSuccessEvent(info.bundleName);
        alive->DownloadFinissProcess(info);
        if (finish) finish(info);
    };
    wrap.errorFinishEvent = [self, error = handler.errorFinishEvent](ErrorType type,
                                                                     const std::string& name) {
        auto alive = self.lock();
        if (!alive) return;
        alive->eventHandlerContainer.InvokeDownloadErrorEvent(type, name);
        alive->OnErrorProcess(error, type, name);
    };
    // A finished dependency gets the same bookkeeping as a requested bundle, but no success event
    // goes to the event container.
    wrap.dependencyFinishEvent = [self, dependency =
                                            handler.dependencyFinishEvent](const DownloadBundleInfo& info) {
        auto alive = self.lock();
        if (!alive) return;
        alive->DownloadFinissProcess(info);
        if (dependency) dependency(info);
    };
    wrap.progressEvent = handler.progressEvent;
    if (byListing)
        downloader->DownloadNoneUseExistInNeedDownloadCheck(infos, wrap, std::move(onComplete));
    else
        downloader->Download(infos, wrap, std::move(onComplete));
}

void DownloadAssetController::DownloadFinissProcess(const DownloadBundleInfo& downloadInfo) {
    // A bundle that is no longer in the catalogue has no row to record, so its finish leaves
    // records and loader untouched.
    auto info = FindAssetInfo(downloadInfo.bundleName);
    if (!info) return;
    // This must be asked before the post-process, which records the new version and could thereby
    // change the answer. The loader needs the state from before the download.
    const bool isRenewed = version->IsNeedDownloadBundle(*info);
    DownloadBundlePostProcess(*info);
    loader->DownloadBundlePostProcess(downloadInfo, isRenewed);
}

void DownloadAssetController::DownloadBundlePostProcess(const DTODownloadAsset& info) {
    // The old hash has to be read before UpdateBundleVersion records the new one. Cache files are
    // named by hash, so a changed hash leaves a stale file to delete, while an equal one names the
    // file that is still current and must stay.
    const std::string recorded = version->FetchHashFromSaveData(info.identify());
    (void)version->UpdateBundleVersion(info);
    // A malformed recorded name never becomes a path (DeleteCache refuses it).
    if (!recorded.empty() && recorded != info.hash) (void)DownloadAssetFileUtil::DeleteCache(recorded);
}

// The file is saved before its name is recorded, so the record does not point at a catalogue whose
// save has not yet been tried. The flags are computed from bundleCSV, which therefore has to hold
// the new catalogue by the time of this call.
void DownloadAssetController::DownloadCSVPostProcess(const std::string& resourceVersion,
                                                     const std::string& fileName, const Bytes& bytes) {
    (void)DownloadAssetFileUtil::SaveCache(fileName, bytes);
    (void)version->UpdateNeedDownloadFlag(*bundleCSV);
    (void)version->UpdateCSVData(resourceVersion, fileName);
    UpdateContainer();
}

void DownloadAssetController::UpdateCSVContainerFromCache(bool isParseCSV) {
    const std::string fileName = version->data().csvFileName;
    // With no recorded name, or no such file in the cache, the method changes nothing.
    if (fileName.empty() || !DownloadAssetFileUtil::ExistsInCache(fileName)) return;
    // Parsing comes first, so when it throws, neither the containers nor the download flags are
    // touched. With isParseCSV false those two steps still run on the catalogue as it stands.
    if (isParseCSV) bundleCSV->UpdateContainerFromCache(fileName);
    UpdateContainer();
    (void)version->UpdateNeedDownloadFlag(*bundleCSV);
}

void DownloadAssetController::UpdateContainer() {
    // Both parts get the same catalogue object, so that they agree on which hash belongs to a
    // bundle name.
    downloader->UpdateContainer(bundleCSV);
    loader->UpdateContainer(bundleCSV);
}

std::optional<DTODownloadAsset> DownloadAssetController::FindAssetInfo(const std::string& bundleName) const {
    // This asks the catalogue itself and not the preparation flag, so rows can already be found
    // while a preparation is still running.
    if (!bundleCSV || !bundleCSV->isReady()) return std::nullopt;
    return bundleCSV->FindBundleInfo(bundleName);
}

bool DownloadAssetController::IsExistInStorage(const std::string& bundleName) {
    auto info = FindAssetInfo(bundleName);
    // Both tests are needed: the version record may be current although the file has been removed,
    // and a file may exist although the record calls for a new download.
    if (!info || version->IsNeedDownloadBundle(*info)) return false;
    return DownloadAssetFileUtil::Exists(info->identify(), info->hash);
}

// Unknown names are left out and the order of the rest is kept, so {a, missing, b} gives the rows
// of a and b. The result can be shorter than the input.
std::vector<DTODownloadAsset> DownloadAssetController::BundleNamesToDTODownloadAssets(
    const std::vector<std::string>& bundleNames) const {
    std::vector<DTODownloadAsset> rows;
    for (const auto& name : bundleNames) {
        if (auto row = FindAssetInfo(name)) rows.push_back(*row);
    }
    return rows;
}

void DownloadAssetController::OnErrorProcess(const DownloadErrorEvent& localErrorCallBack, ErrorType type,
                                             const std::string& bundleName) {
    // The player sees only a retry question; the log keeps which bundle failed and how.
    Engine::Debug::LogWarning("download: " + bundleName + " failed (error " +
                              std::to_string(static_cast<int>(type)) + ")");
    // The request's own callback runs before the one for the whole controller, and both get the
    // same type and text.
    if (localErrorCallBack) localErrorCallBack(type, bundleName);
    if (onErrorCallBack) onErrorCallBack(type, bundleName);
}

}  // namespace Zelvin::Networking::DownloadAsset
