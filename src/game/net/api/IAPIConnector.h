#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/storage/Bytes.h"
#include "net/api/IAPIRequest.h"
#include "net/transfer/HeaderDictionary.h"
#include "net/transfer/IConnector.h"

namespace Zelvin::Networking::API {

using OnAPIConnectFinished =
    std::function<void(const std::shared_ptr<IAPIRequest>& request, const HTTP::ResponseData& response)>;
using OnAPIConnectError =
    std::function<void(const std::shared_ptr<IAPIRequest>& request, const HTTP::ErrorResponseData& response)>;

// Carries one request over one HTTP connector: address, time-out, headers and body are copied
// when it is made, so later changes to the request do not reach this attempt.
class IAPIConnector {
public:
    virtual ~IAPIConnector() = default;
    virtual void SetTimeout(float seconds) = 0;
    [[nodiscard]] virtual std::shared_ptr<HTTP::IConnector> connector() const = 0;
    virtual void SetHeaders(const HTTP::HeaderDictionary& header) = 0;
    virtual void SetHeader(std::string name, std::string value) = 0;
    virtual void SetData(Bytes data) = 0;
    virtual void Send(OnAPIConnectFinished onFinished, OnAPIConnectError onError) = 0;
};

}  // namespace Zelvin::Networking::API
