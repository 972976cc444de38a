#pragma once

#include <memory>

#include "net/assets/BundleDownloadRequest.h"
#include "net/transfer/Downloader.h"

namespace Zelvin::Networking::Download {

// GET straight into the request's save path.
class KilnWebRequestBundleDownloader final : public Downloader {
public:
    explicit KilnWebRequestBundleDownloader(std::shared_ptr<DownloadAsset::BundleDownloadRequest> request);

protected:
    std::shared_ptr<HTTP::IConnector> CreateConnector() override;

private:
    std::shared_ptr<DownloadAsset::BundleDownloadRequest> _bundleRequest;
};

}  // namespace Zelvin::Networking::Download
