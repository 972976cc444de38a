#include "net/assets/BundleDownloadRequest.h"

#include <utility>

namespace Zelvin::Networking::DownloadAsset {

BundleDownloadRequest::BundleDownloadRequest(const std::string& baseURL, std::string savePath,
                                             DTODownloadAsset info, OnRequestFinish onFinish,
                                             OnRequestFinish onErrorFinish)
    : DownloadRequest(BundleUrl(baseURL, info.hash), std::move(onFinish), std::move(onErrorFinish)),
      info(std::move(info)),
      savePath(std::move(savePath)) {}

std::string BundleDownloadRequest::BundleUrl(const std::string& baseURL, const std::string& hash) {
    if (baseURL.empty() || baseURL.back() == '/') return baseURL + hash;
    return baseURL + "/" + hash;
}

StreamingAssetsAssetBundleDownloadRequest::StreamingAssetsAssetBundleDownloadRequest(
    const std::string& baseURL, DTODownloadAsset info, OnRequestFinish onFinish,
    OnRequestFinish onErrorFinish)
    : StreamingAssetsDownloadRequest(BundleDownloadRequest::BundleUrl(baseURL, info.hash),
                                     std::move(onFinish), std::move(onErrorFinish)),
      info(std::move(info)) {}

}  // namespace Zelvin::Networking::DownloadAsset
