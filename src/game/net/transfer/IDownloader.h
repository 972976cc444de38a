#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/storage/Bytes.h"
#include "net/transfer/DownloadRequest.h"
#include "net/transfer/ErrorResponseData.h"
#include "net/transfer/ResponseData.h"

namespace Zelvin::Networking::Download {

class IDownloader;

using OnDownloadFinished = std::function<void(IDownloader& downloader, const HTTP::ResponseData& response)>;
// The failure record may be none: a transfer that ended without a body.
using OnDownloadError =
    std::function<void(IDownloader& downloader, const std::optional<HTTP::ErrorResponseData>& response)>;

// One transfer of one request. Results travel through the callbacks and the request; `error`,
// `responseCode` and `data` keep their defaults.
class IDownloader {
public:
    virtual ~IDownloader() = default;
    [[nodiscard]] virtual const std::shared_ptr<DownloadRequest>& request() const = 0;
    [[nodiscard]] virtual const std::string& error() const = 0;
    [[nodiscard]] virtual int responseCode() const = 0;
    [[nodiscard]] virtual const Bytes& data() const = 0;
    virtual void Download(OnDownloadFinished onFinished, OnDownloadError onError) = 0;
    virtual void Abort() = 0;
};

}  // namespace Zelvin::Networking::Download
