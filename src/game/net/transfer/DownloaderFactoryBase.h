#pragma once

#include <memory>

#include "net/transfer/IDownloaderFactory.h"

namespace Zelvin::Networking::Download {

// The request's own kind decides first; the connection type gives the rest.
class DownloaderFactoryBase : public IDownloaderFactory {
public:
    std::shared_ptr<IDownloader> CreateDownloader(const std::shared_ptr<DownloadRequest>& request) override;

protected:
    virtual std::shared_ptr<IDownloader> CreateDownloaderByConnectionTyp(
        const std::shared_ptr<DownloadRequest>& request) = 0;
    // None when the kind does not choose.
    virtual std::shared_ptr<IDownloader> CreateDownloaderByRequestType(
        const std::shared_ptr<DownloadRequest>& request);
};

}  // namespace Zelvin::Networking::Download
