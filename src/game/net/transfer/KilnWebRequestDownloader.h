/*
 * Plugs the engine's web request into the shared Downloader flow, overriding just the step that
 * builds the connector.
 */
#pragma once

#include <memory>

#include "net/transfer/Downloader.h"

namespace Zelvin::Networking::Download {

// GET into memory.
class KilnWebRequestDownloader final : public Downloader {
public:
    using Downloader::Downloader;

protected:
    std::shared_ptr<HTTP::IConnector> CreateConnector() override;
};

}  // namespace Zelvin::Networking::Download
