#include "net/transfer/KilnWebRequestDownloader.h"

#include "net/transfer/KilnWebRequestBufferConnector.h"

namespace Zelvin::Networking::Download {

std::shared_ptr<HTTP::IConnector> KilnWebRequestDownloader::CreateConnector() {
    auto connector =
        std::make_shared<HTTP::KilnWebRequestBufferConnector>(request()->url, HTTP::HTTPMethod::Get);
    // The download queue's transfers follow one another: each reports as soon as it ends.
    connector->ReportOnCompletion();
    return connector;
}

}  // namespace Zelvin::Networking::Download
