#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/storage/Bytes.h"
#include "app/storage/CryptoUtil.h"

#include "net/assets/DTODownloadAsset.h"
#include "net/transfer/FileDownloadRequest.h"
#include "net/transfer/StreamingAssetsDownloadRequest.h"

namespace Zelvin::Networking::DownloadAsset {

// What one attempt's body amounted to, taken in as the bytes arrived, so the staged file is never
// read back: for an asset bundle the bytes themselves (the archive test reads them, and the
// validator's worker hashes them, off the network thread); for a raw file, which may be large,
// the acceptance digest (the row's name, then the body) as the bytes pass.
class StreamedBundle {
public:
    StreamedBundle(const DTODownloadAsset& info, bool keepBytes);
    // The transport's network thread, while the attempt runs.
    void Add(const std::uint8_t* data, std::size_t size);
    // Once the attempt has ended; only for an intake that keeps no bytes.
    [[nodiscard]] std::string Digest();
    [[nodiscard]] bool KeepsBytes() const { return _keepBytes; }
    [[nodiscard]] Bytes TakeBytes() { return std::move(_bytes); }

private:
    Util::CryptoUtil::Sha256Stream _digest;
    bool _keepBytes = false;
    Bytes _bytes;
};

// One bundle file, written by the transfer straight to `savePath` and taken in by a
// StreamedBundle on the way.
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

    [[nodiscard]] HTTP::OnBody CreateBodyObserver() override;
    // The last attempt's intake, once it has ended; null before any attempt.
    [[nodiscard]] std::shared_ptr<StreamedBundle> TakeStreamed() { return std::move(_streamed); }

private:
    std::shared_ptr<StreamedBundle> _streamed;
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
