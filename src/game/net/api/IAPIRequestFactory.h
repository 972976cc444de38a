#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/api/IAPIRequest.h"
#include "net/transfer/HeaderDictionary.h"

namespace Zelvin::Networking::API {

// Why a creator made no request. A refused creation makes no request object.
enum class CreateRequestError {
    NoPlayerId = 1,
    NoSessionKey = 2,
    NoCommonKey = 3,
    MaskDataFailed = 4,
};

// Builds requests with the identity it is given and the headers of their kind. The five creators
// are templates over the endpoint class, so they belong to the concrete factory
// (APIStandardRequestFactory); this interface holds what the manager calls on any factory.
class IAPIRequestFactory {
public:
    virtual ~IAPIRequestFactory() = default;

    [[nodiscard]] virtual const std::string& baseURL() const = 0;
    virtual void SetBaseURL(std::string baseURL) = 0;
    [[nodiscard]] virtual float timeout() const = 0;
    virtual void SetTimeout(float seconds) = 0;
    [[nodiscard]] virtual bool doEncrypt() const = 0;
    virtual void SetDoEncrypt(bool doEncrypt) = 0;
    [[nodiscard]] virtual const HTTP::HeaderDictionary& customHeader() const = 0;
    virtual void SetCustomHeader(HTTP::HeaderDictionary header) = 0;

    // None while the session key or the player id is empty.
    virtual std::optional<HTTP::HeaderDictionary> CreateRequestHeaders(
        std::string_view playerId, std::string_view sessionKey, std::string_view deviceId,
        std::string_view contentType, std::string_view apiName, std::string_view resource) = 0;
    // At each connection start: X-ENCRYPTED, and X-SIGNATURE when there is a session key.
    virtual void SettingHeaderPreConnect(IAPIRequest& request, std::string_view sessionKey) = 0;
    virtual void InitializeRequest(IAPIRequest& request) = 0;
};

}  // namespace Zelvin::Networking::API
