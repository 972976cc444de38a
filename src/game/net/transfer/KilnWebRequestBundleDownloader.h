#pragma once

#include <memory>

#include "net/transfer/Downloader.h"
#include "net/transfer/FileDownloadRequest.h"

namespace Zelvin::Networking::Download {

// GET straight into the request's save path.
class KilnWebRequestBundleDownloader final : public Downloader {
public:
    explicit KilnWebRequestBundleDownloader(std::shared_ptr<FileDownloadRequest> request);

protected:
    std::shared_ptr<HTTP::IConnector> CreateConnector() override;

private:
    std::shared_ptr<FileDownloadRequest> _bundleRequest;
};

}  // namespace Zelvin::Networking::Download
