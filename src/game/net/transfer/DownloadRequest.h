#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/storage/Bytes.h"
#include "net/transfer/ErrorResponseData.h"
#include "net/transfer/ResponseData.h"

namespace Zelvin::Networking::Download {

// One file download. The download queue keys requests by `url`, so one URL is transferred once
// however many callers ask; every caller is answered through the queued request. Requests are
// shared objects (the queue holds them while they wait or run).
class DownloadRequest : public std::enable_shared_from_this<DownloadRequest> {
public:
    using OnRequestFinish = std::function<void(DownloadRequest& request)>;
    using OnProgress = std::function<void(DownloadRequest& request, float prevProgress, float progress)>;

    static constexpr float DEFAULT_TIMEOUT = 30.0f;

    std::string url;
    // Lower runs first; a retried request gets -100.
    int priority = 0;
    // Seconds without progress before the transfer fails.
    float timeout = DEFAULT_TIMEOUT;
    // The failure of the last attempt (none for a failure without a record, or before any).
    std::optional<HTTP::ErrorResponseData> error;
    OnRequestFinish onRequestFinish;
    OnRequestFinish onRequestErrorFinish;
    OnProgress onProgress;

    DownloadRequest(std::string url, OnRequestFinish onFinish, OnRequestFinish onErrorFinish);
    virtual ~DownloadRequest() = default;
    DownloadRequest(const DownloadRequest&) = delete;
    DownloadRequest& operator=(const DownloadRequest&) = delete;

    // The body of the last successful download.
    [[nodiscard]] const Bytes& data() const { return _data; }

    // Hands the request to the installed download queue; fails it when there is none.
    void Download();
    // Stores the body, then runs the finish callback.
    void OnReceived(const HTTP::ResponseData& response);
    // Clears the body, stores the failure, then runs the error callback.
    void OnErrorReceived(const std::optional<HTTP::ErrorResponseData>& response);

private:
    Bytes _data;
};

}  // namespace Zelvin::Networking::Download
