#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/OrderUpdateExecuter.h"
#include "app/Singleton.h"
#include "net/assets/ConnectionType.h"
#include "net/transfer/DownloadEventHandlerContainer.h"
#include "net/transfer/DownloadRequest.h"
#include "net/transfer/IDownloadParamSetter.h"
#include "net/transfer/IDownloadQueue.h"
#include "net/transfer/IDownloader.h"
#include "net/transfer/IDownloaderFactory.h"

namespace Zelvin::Game {

// The one queue every file transfer runs through. One transfer per URL however many callers ask
// (later callers' callbacks join the queued request's), at most `maxConnection` at once in
// priority order, and any failure stops the queue: it pauses and aborts every running transfer
// until a registration (normally a retry) restarts it.
class DownloadManager final : public Util::Singleton<DownloadManager>,
                              public Networking::Download::IDownloadQueue {
public:
    using DownloadRequest = Networking::Download::DownloadRequest;
    using RequestPtr = std::shared_ptr<DownloadRequest>;

    static constexpr float DEFAULT_TIMEOUT = 30.0f;
    static constexpr std::uint8_t DEFAULT_MAX_CONNECTION = 5;
    static constexpr int RETRY_PRIORITY = -100;
    // A finished transfer still counts as downloading for this long.
    static constexpr float FINISHED_LINGER_SECONDS = 0.1f;

    // Given to requests made or set up by the queue.
    float timeout = DEFAULT_TIMEOUT;

    ~DownloadManager();

    void SetConnectionType(ConnectionType type);
    void SetMaxConnection(std::uint8_t value);

    [[nodiscard]] std::size_t requestQuantity() const { return _requests.size(); }
    [[nodiscard]] bool isDownloading() const { return !_connectingDownloader.empty(); }
    [[nodiscard]] bool isPaused() const { return _executer.isStopUpdateRequest; }
    // How often a paused queue was started again: a stop seen at one count was answered (by a
    // retry, say) once the count has moved and the queue runs.
    [[nodiscard]] std::uint64_t restarts() const { return _restarts; }

    // A new request with the queue's timeout; not registered.
    RequestPtr CreateRequest(std::string url, DownloadRequest::OnRequestFinish callback,
                             DownloadRequest::OnRequestFinish errorCallback) const;
    void SettingRequestParam(DownloadRequest& request) const;

    // Restarts a paused queue, then queues the request, or joins its callbacks to the request
    // already registered under its URL (which then answers both callers).
    void RegisterRequest(const RequestPtr& request) override;
    RequestPtr RegisterRequest(std::string url, DownloadRequest::OnRequestFinish callback,
                               DownloadRequest::OnRequestFinish errorCallback);
    std::vector<RequestPtr> RegisterRequest(const std::vector<std::string>& urls,
                                            const DownloadRequest::OnRequestFinish& callback,
                                            const DownloadRequest::OnRequestFinish& errorCallback);
    void RegisterRequest(const std::vector<RequestPtr>& requests);
    void RetryDownload(const RequestPtr& request);

    // Unless paused, starts waiting requests while there is room, as the runner's frame step
    // would; for callers answering a finished transfer, so what they registered need not wait.
    void StartWaiting();
    void Pause();
    void Restart();
    // Aborts every running transfer (each then reports Aborted) and forgets them.
    void Abort();
    // Forgets every waiting and running entry; running transfers go on unless aborted first.
    void ClearReqest();
    void RemoveRequest(const DownloadRequest& request);
    [[nodiscard]] bool IsConnectionRequest(const DownloadRequest& request) const;

    void AddHander(Networking::Download::IDownloadEventHandler* handler) { _handlerContainer.Add(handler); }
    void RemoveHander(Networking::Download::IDownloadEventHandler* handler) {
        _handlerContainer.Remove(handler);
    }
    void ClearHander() { _handlerContainer.clear(); }

private:
    friend class Util::Singleton<DownloadManager>;
    DownloadManager();

    void StartDownload(const RequestPtr& request);
    void OnDownloadFinish(Networking::Download::IDownloader& downloader,
                          const Networking::HTTP::ResponseData& response);
    void OnDownloadError(Networking::Download::IDownloader& downloader,
                         const std::optional<Networking::HTTP::ErrorResponseData>& response);
    void DropDownloader(const Networking::Download::IDownloader* downloader);

    std::map<std::string, RequestPtr> _requests;
    std::vector<std::shared_ptr<Networking::Download::IDownloader>> _connectingDownloader;
    Util::OrderUpdateExecuter _executer;
    std::unique_ptr<Networking::Download::IDownloaderFactory> _factory;
    std::unique_ptr<Networking::Download::IDownloadParamSetter> _paramSetter;
    Networking::Download::DownloadEventHandlerContainer _handlerContainer;
    std::uint64_t _restarts = 0;
    // Callbacks of transfers still running after the queue was reset see it is gone.
    std::shared_ptr<DownloadManager*> _self;
};

}  // namespace Zelvin::Game
