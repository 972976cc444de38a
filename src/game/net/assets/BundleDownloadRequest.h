#pragma once

#include <cstdint>
#include <string>

#include "net/assets/DTODownloadAsset.h"
#include "net/transfer/FileDownloadRequest.h"
#include "net/transfer/StreamingAssetsDownloadRequest.h"

namespace Zelvin::Networking::DownloadAsset {

// One bundle file, written by the transfer straight to `savePath`.
class BundleDownloadRequest : public Download::FileDownloadRequest {
public:
    DTODownloadAsset info;

    // url = baseURL and the row's hash joined as a path ("/" added when baseURL lacks one).
    BundleDownloadRequest(const std::string& baseURL, std::string savePath, DTODownloadAsset info,
                          OnRequestFinish onFinish, OnRequestFinish onErrorFinish);

    static std::string BundleUrl(const std::string& baseURL, const std::string& hash);
    // The most the transfer may write: the size the catalogue declares and a margin (0, the
    // transfer's default, for a row that declares none).
    [[nodiscard]] std::uint64_t MaxBodyBytes() const override;
};

// One bundle file read from the application package: `path` is the download root and the row's
// hash joined as a path.
class StreamingAssetsAssetBundleDownloadRequest : public Download::StreamingAssetsDownloadRequest {
public:
    DTODownloadAsset info;

    StreamingAssetsAssetBundleDownloadRequest(const std::string& baseURL, DTODownloadAsset info,
                                              OnRequestFinish onFinish, OnRequestFinish onErrorFinish);
};

}  // namespace Zelvin::Networking::DownloadAsset
