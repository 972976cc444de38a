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
      info(std::move(info)) {
    // A staging path of its own per transfer (see the downloader): nothing else is ever there.
    savePathIsPrivate = true;
}

std::string BundleDownloadRequest::BundleUrl(const std::string& baseURL, const std::string& hash) {
    if (baseURL.empty() || baseURL.back() == '/') return baseURL + hash;
    return baseURL + "/" + hash;
}

std::uint64_t BundleDownloadRequest::MaxBodyBytes() const {
    if (info.size <= 0) return 0;
    const auto declared = static_cast<std::uint64_t>(info.size);
    return declared + std::max(SIZE_MARGIN_BYTES, declared / SIZE_MARGIN_DIVISOR);
}

StreamedBundle::StreamedBundle(const DTODownloadAsset& info, bool keepBytes) : _keepBytes(keepBytes) {
    if (!_keepBytes) _digest.Update(info.identify());
    // The declared size is a hint only; the transfer's limit bounds what is kept.
    if (_keepBytes && info.size > 0) _bytes.reserve(static_cast<std::size_t>(info.size));
}

void StreamedBundle::Add(const std::uint8_t* data, std::size_t size) {
    if (_keepBytes)
        _bytes.insert(_bytes.end(), data, data + size);
    else
        _digest.Update(ByteSpan(data, size));
}

std::string StreamedBundle::Digest() {
    return _digest.FinalHex();
}

HTTP::OnBody BundleDownloadRequest::CreateBodyObserver() {
    // A fresh intake per attempt: a timed-out attempt may still be ending on the network thread
    // while its retry starts.
    auto streamed = std::make_shared<StreamedBundle>(info, info.bundleType != "raw");
    _streamed = streamed;
    return [streamed](const std::uint8_t* data, std::size_t size) { streamed->Add(data, size); };
}

StreamingAssetsAssetBundleDownloadRequest::StreamingAssetsAssetBundleDownloadRequest(
    const std::string& baseURL, DTODownloadAsset info, OnRequestFinish onFinish,
    OnRequestFinish onErrorFinish)
    : StreamingAssetsDownloadRequest(BundleDownloadRequest::BundleUrl(baseURL, info.hash),
                                     std::move(onFinish), std::move(onErrorFinish)),
      info(std::move(info)) {}

}  // namespace Zelvin::Networking::DownloadAsset
