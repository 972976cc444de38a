#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/Result.h"
#include "net/api/APIHeaderNames.h"
#include "net/api/IAPIRequestFactory.h"
#include "net/api/IAPIRequestWithGUID.h"

namespace Zelvin::Networking::API {

// The factory of the five request kinds and their headers. Creators answer an error (and make no
// request) when the identity their kind needs is missing, so a caller cannot use a request that
// was never made.
class APIStandardRequestFactory final : public IAPIRequestFactory {
public:
    template <class T>
    using Created = Engine::Result<std::shared_ptr<T>>;

    explicit APIStandardRequestFactory(std::string baseURL);

    [[nodiscard]] const std::string& baseURL() const override { return _baseURL; }
    void SetBaseURL(std::string baseURL) override { _baseURL = std::move(baseURL); }
    [[nodiscard]] float timeout() const override { return _timeout; }
    void SetTimeout(float seconds) override { _timeout = seconds; }
    [[nodiscard]] bool doEncrypt() const override { return _doEncrypt; }
    void SetDoEncrypt(bool doEncrypt) override { _doEncrypt = doEncrypt; }
    [[nodiscard]] const HTTP::HeaderDictionary& customHeader() const override { return _customHeader; }
    void SetCustomHeader(HTTP::HeaderDictionary header) override { _customHeader = std::move(header); }

    // The basic set plus X-MASK-DATA, for the key exchanges of registration and authorisation.
    template <class T>
    Created<T> CreateWithGUIDRequest(std::string_view playerId, std::string_view deviceId,
                                     std::string_view resource) {
        static_assert(std::is_base_of_v<IAPIRequestWithGUID, T>, "the GUID kind needs a request with a GUID");
        auto request = std::make_shared<T>();
        InitializeRequest(*request);
        auto headers = CreateBasicHeader(request->contentType(), playerId, deviceId, resource);
        auto mask = CreateMaskData(request->guid());
        if (!mask) return mask.GetError();
        headers.Set(std::string(HEADER_MASK_DATA), std::move(mask).Value());
        request->SetHeaders(std::move(headers));
        return request;
    }

    // The normal kind: refused while the session key or the player id is empty.
    template <class T>
    Created<T> CreateRequest(std::string_view playerId, std::string_view sessionKey,
                             std::string_view deviceId, std::string_view resource) {
        if (playerId.empty()) return Refuse(CreateRequestError::NoPlayerId);
        if (sessionKey.empty()) return Refuse(CreateRequestError::NoSessionKey);
        auto request = std::make_shared<T>();
        InitializeRequest(*request);
        request->SetHeaders(*CreateRequestHeaders(playerId, sessionKey, deviceId, request->contentType(),
                                                  request->apiName(), resource));
        return request;
    }

    template <class T>
    Created<T> CreateRequestNotUseSessionKey(std::string_view playerId, std::string_view deviceId,
                                             std::string_view resource) {
        auto request = std::make_shared<T>();
        InitializeRequest(*request);
        request->SetHeaders(CreateBasicHeader(request->contentType(), playerId, deviceId, resource));
        return request;
    }

    // The basic set with an empty X-PLAYER-ID.
    template <class T>
    Created<T> CreateRequestNotUsePlayerIdAndSessionKey(std::string_view deviceId,
                                                        std::string_view resource) {
        auto request = std::make_shared<T>();
        InitializeRequest(*request);
        request->SetHeaders(CreateBasicHeader(request->contentType(), "", deviceId, resource));
        return request;
    }

    // The login kind: refused while the common key or the player id is empty.
    template <class T>
    Created<T> CreateRequestWithAuthorization(std::string_view commonKey, std::string_view playerId,
                                              std::string_view deviceId, std::string_view resource) {
        static_assert(std::is_base_of_v<IAPIRequestWithGUID, T>,
                      "the login kind needs a request with a GUID");
        if (playerId.empty()) return Refuse(CreateRequestError::NoPlayerId);
        if (commonKey.empty()) return Refuse(CreateRequestError::NoCommonKey);
        auto request = std::make_shared<T>();
        InitializeRequest(*request);
        auto headers = CreateBasicHeader(request->contentType(), playerId, deviceId, resource);
        headers.Set(std::string(HEADER_AUTHORIZATION), CreateAuthorization(commonKey, playerId));
        auto mask = CreateMaskData(request->guid());
        if (!mask) return mask.GetError();
        headers.Set(std::string(HEADER_MASK_DATA), std::move(mask).Value());
        request->SetHeaders(std::move(headers));
        return request;
    }

    std::optional<HTTP::HeaderDictionary> CreateRequestHeaders(
        std::string_view playerId, std::string_view sessionKey, std::string_view deviceId,
        std::string_view contentType, std::string_view apiName, std::string_view resource) override;
    void SettingHeaderPreConnect(IAPIRequest& request, std::string_view sessionKey) override;
    void InitializeRequest(IAPIRequest& request) override;

    // A new set, X-REQUEST-ID new each time.
    HTTP::HeaderDictionary CreateBasicHeader(std::string_view contentType, std::string_view playerId,
                                             std::string_view deviceId, std::string_view resource) const;
    // Base64 of the RSA (PKCS#1 v1.5) encryption of the GUID under the server's public key.
    static Engine::Result<std::string> CreateMaskData(std::string_view guid);
    // Base64 of HMAC-SHA1 keyed with the common key over the player id.
    static std::string CreateAuthorization(std::string_view commonKey, std::string_view playerId);
    // Base64 of HMAC-SHA1 keyed with the session key over endpoint name + "-" + request id.
    static std::string CreateSignature(std::string_view sessionKey, std::string_view apiName,
                                       std::string_view requestId);

private:
    static Engine::Error Refuse(CreateRequestError reason);

    std::string _baseURL;
    float _timeout = 30.0f;
    bool _doEncrypt = false;
    HTTP::HeaderDictionary _customHeader;
};

}  // namespace Zelvin::Networking::API
