#include "net/transfer/DownloaderFactoryBase.h"

namespace Zelvin::Networking::Download {

std::shared_ptr<IDownloader> DownloaderFactoryBase::CreateDownloader(
    const std::shared_ptr<DownloadRequest>& request) {
    if (auto downloader = CreateDownloaderByRequestType(request)) return downloader;
    return CreateDownloaderByConnectionTyp(request);
}

std::shared_ptr<IDownloader> DownloaderFactoryBase::CreateDownloaderByRequestType(
    const std::shared_ptr<DownloadRequest>&) {
    return nullptr;
}

}  // namespace Zelvin::Networking::Download
