#pragma once

#include <memory>

#include "net/transfer/Downloader.h"

namespace Zelvin::Networking::Download {

// Reads a file of the application package.
class StreamingAssetsDownloader final : public Downloader {
public:
    using Downloader::Downloader;

protected:
    std::shared_ptr<HTTP::IConnector> CreateConnector() override;
};

}  // namespace Zelvin::Networking::Download
