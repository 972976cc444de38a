#pragma once

#include <memory>

#include "net/transfer/DownloaderFactoryBase.h"

namespace Zelvin::Networking::Download {

// File (bundle) requests write to their file, package requests read the package, the rest go to memory.
class KilnDownloaderFactory final : public DownloaderFactoryBase {
protected:
    std::shared_ptr<IDownloader> CreateDownloaderByConnectionTyp(
        const std::shared_ptr<DownloadRequest>& request) override;
    std::shared_ptr<IDownloader> CreateDownloaderByRequestType(
        const std::shared_ptr<DownloadRequest>& request) override;
};

}  // namespace Zelvin::Networking::Download
