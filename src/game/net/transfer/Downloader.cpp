#include "net/transfer/Downloader.h"

#include <utility>

namespace Zelvin::Networking::Download {

void Downloader::Download(OnDownloadFinished onFinished, OnDownloadError onError) {
    if (_connector) return;
    _connector = CreateConnector();
    _connector->SetTimeout(_request->timeout);
    if (auto onBody = _request->CreateBodyObserver()) _connector->SetOnBody(std::move(onBody));
    if (_request->onProgress) {
        std::weak_ptr<DownloadRequest> request = _request;
        _connector->SetOnProgress([request](float prev, float current) {
            if (auto alive = request.lock(); alive && alive->onProgress)
                alive->onProgress(*alive, prev, current);
        });
    }
    auto self = shared_from_this();
    _connector->Send(
        [self, onFinished = std::move(onFinished), onError](const HTTP::ResponseData& response) {
            if (!response.data.empty()) {
                if (onFinished) onFinished(*self, response);
            } else if (onError) {
                onError(*self, std::nullopt);
            }
        },
        [self, onError](const HTTP::ErrorResponseData& response) {
            if (onError) onError(*self, response);
        },
        false);
}

void Downloader::Abort() {
    if (_connector) _connector->Abort();
}

}  // namespace Zelvin::Networking::Download
