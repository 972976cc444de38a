#include "net/transfer/KilnDownloaderFactory.h"

#include "net/transfer/FileDownloadRequest.h"
#include "net/transfer/KilnWebRequestBundleDownloader.h"
#include "net/transfer/KilnWebRequestDownloader.h"
#include "net/transfer/StreamingAssetsDownloadRequest.h"
#include "net/transfer/StreamingAssetsDownloader.h"

namespace Zelvin::Networking::Download {

std::shared_ptr<IDownloader> KilnDownloaderFactory::CreateDownloaderByConnectionTyp(
    const std::shared_ptr<DownloadRequest>& request) {
    return std::make_shared<KilnWebRequestDownloader>(request);
}

std::shared_ptr<IDownloader> KilnDownloaderFactory::CreateDownloaderByRequestType(
    const std::shared_ptr<DownloadRequest>& request) {
    if (auto file = std::dynamic_pointer_cast<FileDownloadRequest>(request))
        return std::make_shared<KilnWebRequestBundleDownloader>(file);
    if (std::dynamic_pointer_cast<StreamingAssetsDownloadRequest>(request))
        return std::make_shared<StreamingAssetsDownloader>(request);
    return nullptr;
}

}  // namespace Zelvin::Networking::Download
