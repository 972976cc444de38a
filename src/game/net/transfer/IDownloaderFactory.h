#pragma once

#include <memory>

#include "net/transfer/IDownloader.h"

namespace Zelvin::Networking::Download {

class IDownloaderFactory {
public:
    virtual ~IDownloaderFactory() = default;
    virtual std::shared_ptr<IDownloader> CreateDownloader(
        const std::shared_ptr<DownloadRequest>& request) = 0;
};

}  // namespace Zelvin::Networking::Download
