#include "net/transfer/StreamingAssetsDownloadRequest.h"

#include <utility>

#include "Core/Application.h"

namespace Zelvin::Networking::Download {

StreamingAssetsDownloadRequest::StreamingAssetsDownloadRequest(std::string_view path,
                                                               OnRequestFinish onFinish,
                                                               OnRequestFinish onErrorFinish)
    : DownloadRequest(PackageUrl(path), std::move(onFinish), std::move(onErrorFinish)) {}

std::string StreamingAssetsDownloadRequest::PackageUrl(std::string_view path) {
    // The package is a folder here; its path stands where the phone has the package file.
    std::string url(PACKAGE_SCHEME);
    url += Engine::Application::StreamingAssetsPath();
    url += PACKAGE_ASSETS;
    url += path;
    return url;
}

}  // namespace Zelvin::Networking::Download
