/*
 * Supplies the Downloader base with a package-reading connector for the request's URL; that
 * connector ignores the GET passed to it.
 */
#include "net/transfer/StreamingAssetsDownloader.h"

#include "net/transfer/StreamingAssetsConnector.h"

namespace Zelvin::Networking::Download {

std::shared_ptr<HTTP::IConnector> StreamingAssetsDownloader::CreateConnector() {
    return std::make_shared<HTTP::StreamingAssetsConnector>(request()->url, HTTP::HTTPMethod::Get);
}

}  // namespace Zelvin::Networking::Download
