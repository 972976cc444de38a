/*
 * Declares the base for managing one catalogue's bundles, together with the factory that supplies
 * its replaceable parts and the narrow interface through which it is driven. A subclass provides
 * the factory, the address and the way its catalogue is obtained and bundles are loaded; the base
 * keeps the preparation state, the parked requests and the bookkeeping of downloads. Initialize
 * creates the parts, Prepare makes the catalogue usable, and download requests then run against
 * it. The two counters of state, the prepared flag and the number of running preparations,
 * together decide whether a request runs, waits or is refused.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/assets/BundleCSV.h"
#include "net/assets/DownloadAssetDownloader.h"
#include "net/assets/DownloadAssetEventHandler.h"
#include "net/assets/DownloadAssetLoader.h"
#include "net/assets/DownloadAssetVersionManager.h"

// The bundles of one catalogue that still need a download.
struct DownloadAssetInfo {
    // Bundle names as the catalogue keys them; DownloadInitialBundle turns them back into rows.
    std::vector<std::string> files;
    // Sum of the catalogue sizes of the listed files, kept in 64 bits because the sizes of single
    // rows are already 32-bit.
    std::int64_t totalByteSize = 0;
};

namespace Zelvin::Networking::DownloadAsset {

using PrepareFinish = std::function<void()>;
using PrepareError = std::function<void(ErrorType type)>;
using LoadFinish = std::function<void(const LoadBundleData& data)>;

// Lets a subclass choose its own parts. Initialize asks for one of each and connects them, handing
// the version manager to the downloader before any catalogue is passed on.
class IDownloadAssetPartsFactory {
public:
    virtual ~IDownloadAssetPartsFactory() = default;
    virtual std::shared_ptr<IDownloadAssetVersionManager> CreateVersionManager(
        const std::string& fileName) = 0;
    virtual std::shared_ptr<IDownloadAssetDownloader> CreateDownloader() = 0;
    virtual std::shared_ptr<IDownloadAssetLoader> CreateLoader() = 0;
    virtual std::shared_ptr<IBundleCSV> CreateBundleCSV() = 0;
};

// What the download front asks of a catalogue controller.
class IDownloadAssetController {
public:
    virtual ~IDownloadAssetController() = default;
    [[nodiscard]] virtual bool isReady() const = 0;
    virtual std::optional<DownloadAssetInfo> CreateNeededDownloadAssetInfo() = 0;
    virtual void DownloadInitialBundle(const DownloadAssetInfo& info, const DownloadEventHandler& handler,
                                       BatchComplete onComplete) = 0;
    virtual void Retry() = 0;
};

// The base of a catalogue controller: owns the catalogue, version records, downloader and loader
// of one catalogue. Shared: callbacks handed to the queue hold it weakly.
class DownloadAssetController : public IDownloadAssetController,
                                public std::enable_shared_from_this<DownloadAssetController> {
public:
    // Called for every failed download after the request's own error callback. Initialize leaves
    // it in place, whereas it resets eventHandlerContainer.
    DownloadErrorEvent onErrorCallBack;
    // This and the other three parts are null until Initialize has run with a factory, and a
    // further Initialize replaces them.
    std::shared_ptr<IDownloadAssetDownloader> downloader;
    std::shared_ptr<IDownloadAssetLoader> loader;
    std::shared_ptr<IDownloadAssetVersionManager> version;
    DownloadAssetEventHandlerContainer eventHandlerContainer;
    // UpdateContainer shares this same object with the downloader and the loader.
    std::shared_ptr<IBundleCSV> bundleCSV;

    // Tells how the latest answered preparation ended, so a failed Prepare turns a ready
    // controller back into one that is not ready.
    [[nodiscard]] bool isReady() const override { return _isPrepareFinish; }
    [[nodiscard]] virtual std::string baseURL() const = 0;
    virtual void set_baseURL(const std::string& url) = 0;
    // Zero stands for "no downloader yet" and is not a configured limit.
    [[nodiscard]] virtual float timeout() const { return downloader ? downloader->timeout() : 0.0f; }
    virtual void set_timeout(float seconds);
    [[nodiscard]] virtual std::string saveDataFileName() const = 0;

    virtual void Initialize();
    void Prepare(PrepareFinish onFinish, PrepareError onErrorFinish) {
        Prepare(std::move(onFinish), std::move(onErrorFinish), true);
    }
    void Prepare(PrepareFinish onFinish, PrepareError onErrorFinish, bool isCSVParse);
    virtual void DownloadCSV(PrepareFinish onFinish, PrepareError onErrorFinish) = 0;

    std::optional<DownloadAssetInfo> CreateNeededDownloadAssetInfo() override;
    // Works from the saved version records alone and so needs no prepared catalogue, unlike
    // CreateNeededDownloadAssetInfo. Before Initialize the list is empty.
    std::vector<std::string> CreateNeededDownloadBundleListFromLocalSave() {
        return version ? version->CreateNotExistFileListInStorage() : std::vector<std::string>{};
    }
    void DownloadInitialBundle(const DownloadAssetInfo& info, const DownloadEventHandler& handler,
                               BatchComplete onComplete) override;
    // Builds the list of needed bundles itself, at the moment the request really runs, so a
    // request that had to wait uses the newly prepared catalogue.
    void DownloadInitialBundle(const DownloadEventHandler& handler, BatchComplete onComplete);
    virtual void DownloadBundle(const std::vector<std::string>& bundleNames,
                                const DownloadEventHandler& handler, BatchComplete onComplete);
    // For callers that already hold catalogue rows, such as the dependency resolver; the names are
    // not looked up again before the download starts.
    virtual void DownloadBundle(const std::vector<DTODownloadAsset>& infos,
                                const DownloadEventHandler& handler, BatchComplete onComplete);
    void DownloadBundle(const std::string& bundleName, const DownloadEventHandler& handler) {
        // The explicit vector type selects the overload that takes names, which also reports an
        // unknown name as NotFindBundle.
        DownloadBundle(std::vector<std::string>{bundleName}, handler, nullptr);
    }

    virtual void LoadFromCacheOrDownload(const std::string& bundleName, LoadFinish onFinish,
                                         DownloadErrorEvent onErrorFinish) = 0;
    // A null result means failure, with the reason in `error`; the dependency resolver relies on
    // this to decide whether a dependency counts as loaded.
    virtual std::shared_ptr<LoadBundleData> FindOrLoadBundle(const std::string& bundleName,
                                                             ErrorType& error) = 0;
    [[nodiscard]] virtual std::optional<DTODownloadAsset> FindAssetInfo(const std::string& bundleName) const;
    // True only when the version record is current and the file is present; a name outside the
    // catalogue gives false.
    [[nodiscard]] virtual bool IsExistInStorage(const std::string& bundleName);
    void Retry() override {
        if (downloader) downloader->Retry();
    }
    virtual void DestroyLoadedBundle(const std::string& name, bool isForce) {
        if (loader) loader->DestroyBundle(name, isForce);
    }
    virtual void DestroyLoadedBundleAll(bool isForce) {
        if (loader) loader->DestroyBundleAll(isForce);
    }
    virtual void AutoRelease(bool isForce) {
        if (loader) loader->AutoRelease(isForce);
    }
    virtual void DestorySaveData() {
        if (version) version->DestorySaveData();
    }

protected:
    // May return null, in which case Initialize keeps the parts it already has.
    virtual std::unique_ptr<IDownloadAssetPartsFactory> CreateFactory() = 0;
    // An implementation must call one of the two callbacks for each preparation, and may do so
    // before returning. If it calls neither, the preparation counts as running for good, and
    // requests made while the controller is not prepared stay parked.
    virtual void PrepareController(PrepareFinish onFinish, PrepareError onErrorFinish, bool isParseCSV) = 0;
    // Parses the cached catalogue (throws when it does not parse) when one is recorded and present.
    virtual void UpdateCSVContainerFromCache(bool isParseCSV);
    // Runs after the loader's "renewed" state has been read and before the loader is told of the
    // download. An override has to keep the version update, or the records go on naming the old
    // hash.
    virtual void DownloadBundlePostProcess(const DTODownloadAsset& info);
    virtual void DownloadCSVPostProcess(const std::string& resourceVersion, const std::string& fileName,
                                        const Bytes& bytes);

    // The common end of the download overloads. `byListing` selects the downloader's entry point
    // for a list already checked against the cache, as DownloadInitialBundle has it.
    void StartDownloadBundle(const std::vector<DTODownloadAsset>& infos, const DownloadEventHandler& handler,
                             BatchComplete onComplete, bool byListing);
    void DownloadFinissProcess(const DownloadBundleInfo& downloadInfo);
    void UpdateContainer();
    std::vector<DTODownloadAsset> BundleNamesToDTODownloadAssets(
        const std::vector<std::string>& bundleNames) const;
    void OnErrorProcess(const DownloadErrorEvent& localErrorCallBack, ErrorType type,
                        const std::string& bundleName);
    // A request made before the controller is prepared: `request` runs again once a preparation
    // under way succeeds; `refuse` runs when none is under way or the last one fails. A caller
    // is answered either way instead of waiting for ever.
    void WhenPrepared(std::function<void()> request, std::function<void()> refuse);
    // The handler's error callback with `Prepare` for every name of a refused request.
    static void RefuseNotPrepared(const DownloadEventHandler& handler, const std::vector<std::string>& names);

    // Set by the first answer to each preparation; when preparations overlap, the one answered
    // last decides.
    bool _isPrepareFinish = false;

private:
    // Exactly one of the two functions is run for an entry when it is answered, and either may be
    // empty.
    struct Waiting {
        std::function<void()> request;
        std::function<void()> refuse;
    };
    void AnswerWaiting();

    // A count and not a flag, because preparations may overlap. With two running, a failure of the
    // first leaves 1 and the waiters stay; a success of the second then runs their requests.
    int _preparing = 0;
    // Answered in the order in which the requests arrived.
    std::vector<Waiting> _waiting;
};

}  // namespace Zelvin::Networking::DownloadAsset
