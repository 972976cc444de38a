#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/assets/BundleCSV.h"
#include "net/assets/BundleDownloadRequest.h"
#include "net/assets/DTODownloadAsset.h"
#include "net/assets/DownloadAssetVersionManager.h"
#include "net/assets/DownloadEventHandler.h"

namespace Zelvin::Networking::DownloadAsset {

using BatchComplete = std::function<void()>;

// Turns catalogue rows into stored files, one transfer and one callback set per bundle name.
class IDownloadAssetDownloader {
public:
    virtual ~IDownloadAssetDownloader() = default;
    // Bundles waiting, running, or failed and awaiting a retry.
    [[nodiscard]] virtual bool isDownloading() const = 0;
    [[nodiscard]] virtual int downloadRequestQuantity() const = 0;
    [[nodiscard]] virtual std::string baseURL() const = 0;
    virtual void set_baseURL(const std::string& url) = 0;
    [[nodiscard]] virtual float timeout() const = 0;
    virtual void set_timeout(float seconds) = 0;
    // A batch judged by probing storage per row; onComplete once every row has finished.
    virtual void Download(const std::vector<DTODownloadAsset>& infos, const DownloadEventHandler& handler,
                          BatchComplete onComplete) = 0;
    virtual void Download(const DTODownloadAsset& info, const DownloadEventHandler& handler) = 0;
    virtual void DownloadIfNeed(const DTODownloadAsset& info, const DownloadEventHandler& handler) = 0;
    // A batch judged by one listing of the cache.
    virtual void DownloadNoneUseExistInNeedDownloadCheck(const std::vector<DTODownloadAsset>& infos,
                                                         const DownloadEventHandler& handler,
                                                         BatchComplete onComplete) = 0;
    virtual void Download(const DTODownloadAsset& info, const DownloadEventHandler& handler,
                          const CacheListing& fileList) = 0;
    virtual void DownloadIfNeed(const DTODownloadAsset& info, const DownloadEventHandler& handler,
                                const CacheListing& fileList) = 0;
    virtual void Retry() = 0;
    virtual void UpdateContainer(std::shared_ptr<IBundleCSV> container) = 0;
    virtual void SetVersionManager(std::shared_ptr<IDownloadAssetVersionManager> version) = 0;
    // Drops every waiting, running and failed bundle with its callbacks.
    virtual void ClearRequest() = 0;
};

// Writes each body to a staging file beside the cache; the file gets its hash name only after
// the hash test passed, which runs off the main thread (DownloadAssetValidator) with its verdict
// and every failure reported in the order the transfers ended. Request callbacks hold a weak
// handle, so a downloader replaced while its transfers run is never reached.
class DownloadAssetDownloader : public IDownloadAssetDownloader,
                                public std::enable_shared_from_this<DownloadAssetDownloader> {
public:
    DownloadAssetDownloader();

    [[nodiscard]] bool isDownloading() const override { return !_downloadingBundleHandlers.empty(); }
    [[nodiscard]] int downloadRequestQuantity() const override {
        return static_cast<int>(_downloadingBundleHandlers.size());
    }
    [[nodiscard]] std::string baseURL() const override { return _baseURL; }
    void set_baseURL(const std::string& url) override { _baseURL = url; }
    [[nodiscard]] float timeout() const override { return _timeout; }
    void set_timeout(float seconds) override { _timeout = seconds; }

    void Download(const std::vector<DTODownloadAsset>& infos, const DownloadEventHandler& handler,
                  BatchComplete onComplete) override;
    void Download(const DTODownloadAsset& info, const DownloadEventHandler& handler) override {
        DownloadIfNeed(info, handler);
    }
    void DownloadIfNeed(const DTODownloadAsset& info, const DownloadEventHandler& handler) override;
    void DownloadNoneUseExistInNeedDownloadCheck(const std::vector<DTODownloadAsset>& infos,
                                                 const DownloadEventHandler& handler,
                                                 BatchComplete onComplete) override;
    void Download(const DTODownloadAsset& info, const DownloadEventHandler& handler,
                  const CacheListing& fileList) override {
        DownloadIfNeed(info, handler, fileList);
    }
    void DownloadIfNeed(const DTODownloadAsset& info, const DownloadEventHandler& handler,
                        const CacheListing& fileList) override;
    void Retry() override;
    void UpdateContainer(std::shared_ptr<IBundleCSV> container) override {
        _CSVContainer = std::move(container);
    }
    void SetVersionManager(std::shared_ptr<IDownloadAssetVersionManager> version) override {
        _version = std::move(version);
    }
    void ClearRequest() override;

protected:
    using RequestPtr = std::shared_ptr<Download::DownloadRequest>;

    virtual void DownloadBundle(const DTODownloadAsset& info, const DownloadEventHandler& handler);
    virtual RequestPtr CreateDownloadReqest(const DTODownloadAsset& info);
    virtual void DownloadBundlePostProcess(const DTODownloadAsset& info);
    // A transfer of `info` ended well: the hash test, then the finish step.
    virtual void OnTransferFinished(const DTODownloadAsset& info, const RequestPtr& request);
    [[nodiscard]] virtual bool ReportsProgress() const { return true; }
    // A failed bundle stops the queue (the failures the queue does not see, such as the hash test).
    [[nodiscard]] virtual bool StopsQueueOnFailure() const { return true; }
    void OnDownloadError(ErrorType type, const DTODownloadAsset& info, const RequestPtr& request);
    void RemoveRequest(const RequestPtr& request);

private:
    void FinishAtOnce(const DTODownloadAsset& info, const DownloadEventHandler& handler) const;
    // A stopped transfer whose stop is over: back into the queue, its callers kept.
    void SendAgain(const DTODownloadAsset& info, const RequestPtr& request);
    void OnProgress(const DTODownloadAsset& info, float prev, float current);
    template <class PerRow>
    static void RunBatch(const std::vector<DTODownloadAsset>& infos, const DownloadEventHandler& handler,
                         BatchComplete onComplete, PerRow perRow);

    std::string _baseURL;
    float _timeout = Download::DownloadRequest::DEFAULT_TIMEOUT;
    std::shared_ptr<IDownloadAssetVersionManager> _version;
    std::map<std::string, DownloadEventHandler> _downloadingBundleHandlers;
    std::vector<RequestPtr> _request;
    std::vector<RequestPtr> _errorRequests;
    std::shared_ptr<IBundleCSV> _CSVContainer;
};

class AssetBundleDownloader : public DownloadAssetDownloader {};

// Bundles shipped inside the application package: a "download" reads the package file, and
// nothing is written to the cache or hash-tested (the package is the build's own).
class StreamingAssetsAssetBundleDownloader : public DownloadAssetDownloader {
protected:
    RequestPtr CreateDownloadReqest(const DTODownloadAsset& info) override;
    void OnTransferFinished(const DTODownloadAsset& info, const RequestPtr& request) override;
    [[nodiscard]] bool ReportsProgress() const override { return false; }
    // Every failure here is a transfer failure, which the queue handles itself.
    [[nodiscard]] bool StopsQueueOnFailure() const override { return false; }
};

// Bundles of the project's own resources: everything is there already.
class LocalDownloadAssetDownloader : public IDownloadAssetDownloader {
public:
    [[nodiscard]] bool isDownloading() const override { return false; }
    [[nodiscard]] int downloadRequestQuantity() const override { return 0; }
    [[nodiscard]] std::string baseURL() const override { return _baseURL; }
    void set_baseURL(const std::string& url) override { _baseURL = url; }
    [[nodiscard]] float timeout() const override { return _timeout; }
    void set_timeout(float seconds) override { _timeout = seconds; }
    void Download(const std::vector<DTODownloadAsset>&, const DownloadEventHandler&,
                  BatchComplete onComplete) override {
        if (onComplete) onComplete();
    }
    void Download(const DTODownloadAsset& info, const DownloadEventHandler& handler) override {
        Finish(info, handler);
    }
    void DownloadIfNeed(const DTODownloadAsset& info, const DownloadEventHandler& handler) override {
        Finish(info, handler);
    }
    void DownloadNoneUseExistInNeedDownloadCheck(const std::vector<DTODownloadAsset>&,
                                                 const DownloadEventHandler&,
                                                 BatchComplete onComplete) override {
        if (onComplete) onComplete();
    }
    void Download(const DTODownloadAsset& info, const DownloadEventHandler& handler,
                  const CacheListing&) override {
        Finish(info, handler);
    }
    void DownloadIfNeed(const DTODownloadAsset& info, const DownloadEventHandler& handler,
                        const CacheListing&) override {
        Finish(info, handler);
    }
    void Retry() override {}
    void UpdateContainer(std::shared_ptr<IBundleCSV>) override {}
    void SetVersionManager(std::shared_ptr<IDownloadAssetVersionManager>) override {}
    void ClearRequest() override {}

private:
    static void Finish(const DTODownloadAsset& info, const DownloadEventHandler& handler) {
        handler.InvokeFinishEvent(DownloadBundleInfo(info.name, info.hash, info.bundleType));
    }

    std::string _baseURL;
    float _timeout = 0.0f;
};

}  // namespace Zelvin::Networking::DownloadAsset
