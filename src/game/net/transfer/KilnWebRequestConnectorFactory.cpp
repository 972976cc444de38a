#include "net/transfer/KilnWebRequestConnectorFactory.h"

#include <utility>

#include "net/transfer/KilnWebRequestBufferConnector.h"

namespace Zelvin::Networking::HTTP {

std::shared_ptr<IConnector> KilnWebRequestConnectorFactory::CreateConnector(std::string url,
                                                                            HTTPMethod method) {
    auto connector = std::make_shared<KilnWebRequestBufferConnector>(std::move(url), method);
    // An answer is read from the network pump the moment it is in, not from a frame's poll.
    connector->ReportOnCompletion();
    return connector;
}

}  // namespace Zelvin::Networking::HTTP
