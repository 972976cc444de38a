/*
 * Queues file transfers by URL, runs them through the executer and routes each result back to the
 * callers. A registered request sits in _requests and in an executer unit; the unit's enter action
 * creates a downloader, which stays in _connectingDownloader while it counts as running. A success
 * frees the entry, answers the callers and starts waiting requests, while a failure pauses the
 * queue and aborts the rest. Whether a reporting downloader is still in _connectingDownloader
 * tells a real failure from the late report of an aborted transfer.
 */
#include "net/assets/DownloadManager.h"

#include <algorithm>
#include <utility>

#include "app/ActionController.h"
#include "net/transfer/KilnDownloaderFactory.h"
#include "net/transfer/KilnWebRequestDownloadParamSetter.h"

namespace Zelvin::Game {
namespace {

using Networking::Download::DownloadRequest;

// Appends `added` after `target`, as a multicast callback would; an empty `added` changes nothing.
template <class Callback>
void Append(Callback& target, Callback added) {
    if (!added) return;
    if (!target) {
        target = std::move(added);
        return;
    }
    // Both callbacks get the arguments as lvalues, not forwarded, so the first cannot move away
    // what the second still needs.
    target = [first = std::move(target), second = std::move(added)](auto&&... args) {
        first(args...);
        second(args...);
    };
}

}  // namespace

// _self is the sole strong owner of a pointer to this manager; callbacks keep weak copies and lock
// them before touching it. SetConnectionType must precede SetMaxConnection, which dereferences
// _paramSetter.
DownloadManager::DownloadManager() : _self(std::make_shared<DownloadManager*>(this)) {
    SetConnectionType(ConnectionType::KILN_WEB_REQUEST);
    timeout = DEFAULT_TIMEOUT;
    SetMaxConnection(DEFAULT_MAX_CONNECTION);
    Install(this);
}

DownloadManager::~DownloadManager() {
    Uninstall(this);
    // From here on every weak copy fails to lock, so a callback that fires while the members are
    // being destroyed does nothing.
    _self.reset();
}

void DownloadManager::SetConnectionType(ConnectionType type) {
    if (type != ConnectionType::KILN_WEB_REQUEST) return;
    _factory = std::make_unique<Networking::Download::KilnDownloaderFactory>();
    _paramSetter = std::make_unique<Networking::Download::KilnWebRequestDownloadParamSetter>();
}

void DownloadManager::SetMaxConnection(std::uint8_t value) {
    _executer.maxUpdate = value;
    _paramSetter->SetMaxConnection(value);
}

DownloadManager::RequestPtr DownloadManager::CreateRequest(
    std::string url, DownloadRequest::OnRequestFinish callback,
    DownloadRequest::OnRequestFinish errorCallback) const {
    auto request =
        std::make_shared<DownloadRequest>(std::move(url), std::move(callback), std::move(errorCallback));
    request->timeout = timeout;
    return request;
}

void DownloadManager::SettingRequestParam(DownloadRequest& request) const {
    request.timeout = timeout;
}

void DownloadManager::RegisterRequest(const RequestPtr& request) {
    // Runs before the lookup, so a registration that merely joins a queued request also wakes a
    // paused queue.
    Restart();
    auto it = _requests.find(request->url);
    if (it != _requests.end()) {
        DownloadRequest& queued = *it->second;
        // Registering the same object again must stop here; otherwise its callbacks would be
        // appended to themselves and run twice.
        if (&queued == request.get()) return;
        // Only the callbacks are taken over. The queued request keeps its priority and timeout,
        // and the joining request object never gets a transfer of its own.
        Append(queued.onRequestFinish, request->onRequestFinish);
        Append(queued.onRequestErrorFinish, request->onRequestErrorFinish);
        Append(queued.onProgress, request->onProgress);
        return;
    }
    _requests.emplace(request->url, request);
    Util::OrderUpdateRequest unit;
    unit.priority = request->priority;
    unit.param = request;
    std::weak_ptr<DownloadManager*> self = _self;
    unit.enterAction = [self](const std::any& param) {
        if (auto alive = self.lock()) (*alive)->StartDownload(std::any_cast<const RequestPtr&>(param));
    };
    // Answers true while the URL is in _requests, so erasing the entry is what ends the unit's
    // claim to be running. It also answers false once the manager is gone.
    unit.action = [self](const std::any& param) {
        auto alive = self.lock();
        if (!alive) return false;
        const auto& requests = (*alive)->_requests;
        return requests.find(std::any_cast<const RequestPtr&>(param)->url) != requests.end();
    };
    _executer.AddRequest(std::move(unit));
}

DownloadManager::RequestPtr DownloadManager::RegisterRequest(std::string url,
                                                             DownloadRequest::OnRequestFinish callback,
                                                             DownloadRequest::OnRequestFinish errorCallback) {
    auto request = CreateRequest(std::move(url), std::move(callback), std::move(errorCallback));
    RegisterRequest(request);
    return request;
}

std::vector<DownloadManager::RequestPtr> DownloadManager::RegisterRequest(
    const std::vector<std::string>& urls, const DownloadRequest::OnRequestFinish& callback,
    const DownloadRequest::OnRequestFinish& errorCallback) {
    std::vector<RequestPtr> requests;
    requests.reserve(urls.size());
    for (const auto& url : urls)
        requests.push_back(RegisterRequest(url, callback, errorCallback));
    return requests;
}

void DownloadManager::RegisterRequest(const std::vector<RequestPtr>& requests) {
    for (const auto& request : requests)
        RegisterRequest(request);
}

void DownloadManager::RetryDownload(const RequestPtr& request) {
    // Set before registering, because the executer unit copies the priority when it is built.
    request->priority = RETRY_PRIORITY;
    RegisterRequest(request);
}

void DownloadManager::StartWaiting() {
    if (!_executer.isStopUpdateRequest) _executer.UpdateRequest();
}

void DownloadManager::Pause() {
    _executer.isStopUpdateRequest = true;
}

void DownloadManager::Restart() {
    // Counts only real restarts: one Pause followed by two Restart calls raises the count by one.
    if (_executer.isStopUpdateRequest) ++_restarts;
    _executer.isStopUpdateRequest = false;
    _handlerContainer.Reset();
}

void DownloadManager::Abort() {
    // Each aborted transfer reports from a later frame; the list is a snapshot meanwhile.
    auto running = std::move(_connectingDownloader);
    // Emptied before the aborts, so that OnDownloadError no longer finds these downloaders and
    // treats their reports as aborts, not as new failures.
    _connectingDownloader.clear();
    for (auto& downloader : running)
        downloader->Abort();
}

void DownloadManager::ClearReqest() {
    _requests.clear();
    _executer.ClearAll();
}

void DownloadManager::RemoveRequest(const DownloadRequest& request) {
    auto it = _requests.find(request.url);
    // Compared by object, not just by URL: a late report of an older request must not erase a
    // newer one registered under the same URL.
    if (it != _requests.end() && it->second.get() == &request) _requests.erase(it);
    _executer.ExecuteUpdate();
}

bool DownloadManager::IsConnectionRequest(const DownloadRequest& request) const {
    return std::any_of(_connectingDownloader.begin(), _connectingDownloader.end(),
                       [&](const auto& downloader) { return downloader->request().get() == &request; });
}

void DownloadManager::StartDownload(const RequestPtr& request) {
    auto downloader = _factory->CreateDownloader(request);
    // Listed before Download is called, so that an error reported at once still finds its
    // downloader held and stops the queue.
    _connectingDownloader.push_back(downloader);
    std::weak_ptr<DownloadManager*> self = _self;
    downloader->Download(
        [self](Networking::Download::IDownloader& d, const Networking::HTTP::ResponseData& response) {
            if (auto alive = self.lock()) (*alive)->OnDownloadFinish(d, response);
        },
        [self](Networking::Download::IDownloader& d,
               const std::optional<Networking::HTTP::ErrorResponseData>& error) {
            if (auto alive = self.lock()) (*alive)->OnDownloadError(d, error);
        });
}

void DownloadManager::OnDownloadFinish(Networking::Download::IDownloader& downloader,
                                       const Networking::HTTP::ResponseData& response) {
    // This copy keeps the request alive after its entry is erased, up to the last use of its URL
    // below.
    RequestPtr request = downloader.request();
    // Removed before the callers are answered, so a callback that registers the same URL again
    // gets a fresh transfer instead of joining the finished one.
    RemoveRequest(*request);
    // The freed slot takes the next waiting request now, so the network works while this one's
    // callers check and record it.
    StartWaiting();
    request->OnReceived(response);
    // What the callers registered in turn (the next step of a chain) starts now too, not a
    // frame later.
    StartWaiting();
    std::weak_ptr<DownloadManager*> self = _self;
    std::weak_ptr<Networking::Download::IDownloader> finished;
    // Looks up the owning pointer, since only a reference came in. If a callback above called
    // Abort, nothing matches, finished stays empty and the delayed removal does nothing.
    for (const auto& running : _connectingDownloader) {
        if (running.get() == &downloader) finished = running;
    }
    // The delayed removal runs on the hub; no handle is needed.
    ActionController(
        [self, finished] {
            auto alive = self.lock();
            auto done = finished.lock();
            if (alive && done) (*alive)->DropDownloader(done.get());
        },
        FINISHED_LINGER_SECONDS);
    _handlerContainer.InvokeDownloadSuccessEvent(request->url, response.data);
}

void DownloadManager::OnDownloadError(Networking::Download::IDownloader& downloader,
                                      const std::optional<Networking::HTTP::ErrorResponseData>& response) {
    RequestPtr request = downloader.request();
    const bool held = std::any_of(_connectingDownloader.begin(), _connectingDownloader.end(),
                                  [&](const auto& d) { return d.get() == &downloader; });
    if (!held) {
        // Dropped by Abort(): the report comes a frame or more later. When the queue was started
        // again meanwhile (a retry pressed at once) and the request is still queued, that abort
        // belongs to a stop already answered: send the request again instead of failing it, which
        // would stop the queue a second time.
        auto queued = _requests.find(request->url);
        const bool stillQueued = queued != _requests.end() && queued->second == request;
        // Must come before RetryDownload: with the entry still present, RegisterRequest would find
        // the same object and return without queueing it.
        RemoveRequest(*request);
        // Say A fails while B runs: B is aborted but stays in _requests. If A is retried before B
        // reports, the queue is running and B is sent again; if not, the queue is still paused and
        // B's callers get the error.
        if (stillQueued && !_executer.isStopUpdateRequest) {
            RetryDownload(request);
            return;
        }
        // Otherwise the queue has moved on (perhaps to another page's transfers), so this late
        // report reaches its own callers only.
        request->OnErrorReceived(response);
        return;
    }
    // Taken out first, so that the Abort below does not reach the transfer that has already
    // failed.
    DropDownloader(&downloader);
    RemoveRequest(*request);
    // Pausing and aborting come before the callbacks because a callback may retry at once. That
    // retry restarts the queue, and a later Pause would stop it again.
    Pause();
    Abort();
    request->OnErrorReceived(response);
    // Handlers hear of the failure that stopped the queue; the transfers aborted with it return
    // earlier and reach their own callers only.
    _handlerContainer.InvokeDownloadErrorEvent(request->url);
    _handlerContainer.InvokeDownloadErrorInvokedOnce();
}

void DownloadManager::DropDownloader(const Networking::Download::IDownloader* downloader) {
    // Finding nothing is normal, for instance when Abort emptied the list before the delayed
    // removal ran. The pointer is compared and not dereferenced.
    auto it = std::find_if(_connectingDownloader.begin(), _connectingDownloader.end(),
                           [&](const auto& d) { return d.get() == downloader; });
    if (it != _connectingDownloader.end()) _connectingDownloader.erase(it);
}

}  // namespace Zelvin::Game
