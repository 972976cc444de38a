#include "net/transfer/DownloadRequest.h"

#include <utility>

#include "net/transfer/IDownloadQueue.h"

namespace Zelvin::Networking::Download {

DownloadRequest::DownloadRequest(std::string url, OnRequestFinish onFinish, OnRequestFinish onErrorFinish)
    : url(std::move(url)),
      onRequestFinish(std::move(onFinish)),
      onRequestErrorFinish(std::move(onErrorFinish)) {}

void DownloadRequest::Download() {
    auto* queue = IDownloadQueue::Installed();
    // Without a queue the request could never finish: it fails at once instead.
    if (!queue) {
        OnErrorReceived(std::nullopt);
        return;
    }
    queue->RegisterRequest(shared_from_this());
}

void DownloadRequest::OnReceived(const HTTP::ResponseData& response) {
    // Kept alive through the callback, which may drop the caller's last reference.
    auto self = weak_from_this().lock();
    _data = response.data;
    // A copy: a retried request runs its callbacks again.
    OnRequestFinish callback = onRequestFinish;
    if (callback) callback(*this);
}

void DownloadRequest::OnErrorReceived(const std::optional<HTTP::ErrorResponseData>& response) {
    auto self = weak_from_this().lock();
    _data.clear();
    error = response;
    OnRequestFinish callback = onRequestErrorFinish;
    if (callback) callback(*this);
}

}  // namespace Zelvin::Networking::Download
