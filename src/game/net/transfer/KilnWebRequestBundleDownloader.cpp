#include "net/transfer/KilnWebRequestBundleDownloader.h"

#include "net/transfer/KilnWebRequestHandlerFileConnector.h"

namespace Zelvin::Networking::Download {

KilnWebRequestBundleDownloader::KilnWebRequestBundleDownloader(std::shared_ptr<FileDownloadRequest> request)
    : Downloader(request), _bundleRequest(std::move(request)) {}

std::shared_ptr<HTTP::IConnector> KilnWebRequestBundleDownloader::CreateConnector() {
    auto connector = std::make_shared<HTTP::KilnWebRequestHandlerFileConnector>(
        _bundleRequest->url, _bundleRequest->savePath, HTTP::HTTPMethod::Get);
    connector->request.SetMaxBodyBytes(_bundleRequest->MaxBodyBytes());
    connector->SetPathIsPrivate(_bundleRequest->savePathIsPrivate);
    return connector;
}

}  // namespace Zelvin::Networking::Download
