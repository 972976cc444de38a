#pragma once

#include <string>

#include "app/storage/Bytes.h"

namespace Zelvin::Networking::Download {

// An observer of every download of the queue.
class IDownloadEventHandler {
public:
    virtual ~IDownloadEventHandler() = default;
    virtual void OnDownloadSuccess(const std::string& url, const Bytes& datas) = 0;
    virtual void OnDownloadError(const std::string& url) = 0;
    // Once per burst of failures (until the container is reset).
    virtual void OnDownloadErrorInvokedOnce() = 0;
};

}  // namespace Zelvin::Networking::Download
