#include "net/assets/BundleDownloadRequest.h"

#include <algorithm>
#include <utility>

namespace Zelvin::Networking::DownloadAsset {
namespace {

// A catalogue a little behind its files still downloads; the hash test decides about the rest.
constexpr std::uint64_t SIZE_MARGIN_BYTES = std::uint64_t{1} << 20;
constexpr std::uint64_t SIZE_MARGIN_DIVISOR = 8;

}  // namespace

BundleDownloadRequest::BundleDownloadRequest(const std::string& baseURL, std::string savePath,
                                             DTODownloadAsset info, OnRequestFinish onFinish,
                                             OnRequestFinish onErrorFinish)
    : FileDownloadRequest(BundleUrl(baseURL, info.hash), std::move(savePath), std::move(onFinish),
                          std::move(onErrorFinish)),
      info(std::move(info)) {}

std::string BundleDownloadRequest::BundleUrl(const std::string& baseURL, const std::string& hash) {
    if (baseURL.empty() || baseURL.back() == '/') return baseURL + hash;
    return baseURL + "/" + hash;
}

std::uint64_t BundleDownloadRequest::MaxBodyBytes() const {
    if (info.size <= 0) return 0;
    const auto declared = static_cast<std::uint64_t>(info.size);
    return declared + std::max(SIZE_MARGIN_BYTES, declared / SIZE_MARGIN_DIVISOR);
}

StreamingAssetsAssetBundleDownloadRequest::StreamingAssetsAssetBundleDownloadRequest(
    const std::string& baseURL, DTODownloadAsset info, OnRequestFinish onFinish,
    OnRequestFinish onErrorFinish)
    : StreamingAssetsDownloadRequest(BundleDownloadRequest::BundleUrl(baseURL, info.hash),
                                     std::move(onFinish), std::move(onErrorFinish)),
      info(std::move(info)) {}

}  // namespace Zelvin::Networking::DownloadAsset
