#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "net/transfer/DownloadRequest.h"

namespace Zelvin::Networking::Download {

// A download the transfer writes straight to `savePath` instead of memory.
class FileDownloadRequest : public DownloadRequest {
public:
    std::string savePath;

    FileDownloadRequest(std::string url, std::string savePath, OnRequestFinish onFinish,
                        OnRequestFinish onErrorFinish)
        : DownloadRequest(std::move(url), std::move(onFinish), std::move(onErrorFinish)),
          savePath(std::move(savePath)) {}

    // `savePath` is this transfer's own (no other file lives there): the body goes straight into
    // it, with no temporary file renamed into place.
    bool savePathIsPrivate = false;

    // The most the transfer may write (0: the transfer's default).
    [[nodiscard]] virtual std::uint64_t MaxBodyBytes() const { return 0; }
};

}  // namespace Zelvin::Networking::Download
