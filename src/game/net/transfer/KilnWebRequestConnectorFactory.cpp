/*
 * Hands out an in-memory web request connector behind the IConnector interface, owned by
 * shared_ptr because its transfer routine shares that ownership until it has reported.
 */
#include "net/transfer/KilnWebRequestConnectorFactory.h"

#include <utility>

#include "net/transfer/KilnWebRequestBufferConnector.h"

namespace Zelvin::Networking::HTTP {

std::shared_ptr<IConnector> KilnWebRequestConnectorFactory::CreateConnector(std::string url,
                                                                            HTTPMethod method) {
    return std::make_shared<KilnWebRequestBufferConnector>(std::move(url), method);
}

}  // namespace Zelvin::Networking::HTTP
