#include "net/transfer/KilnWebRequestDownloader.h"

#include "net/transfer/KilnWebRequestBufferConnector.h"

namespace Zelvin::Networking::Download {

std::shared_ptr<HTTP::IConnector> KilnWebRequestDownloader::CreateConnector() {
    return std::make_shared<HTTP::KilnWebRequestBufferConnector>(request()->url, HTTP::HTTPMethod::Get);
}

}  // namespace Zelvin::Networking::Download
