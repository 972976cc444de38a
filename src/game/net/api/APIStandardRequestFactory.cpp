/*
 * Builds the header sets of requests and the values in them that identify the caller. A request
 * first takes the address, time-out and encryption flag held by the factory, then gets its basic
 * headers. SettingHeaderPreConnect adds the encryption flag and the signature afterwards, because
 * the signature covers the request id made with the basic set. The HMAC and RSA results are
 * binary, so they are turned into Base64 to fit in a header.
 */
#include "net/api/APIStandardRequestFactory.h"

#include "Base/Assert.h"
#include "Core/Application.h"
#include "app/storage/Base64.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/DeviceUtil.h"
#include "app/storage/Guid.h"
#include "app/storage/StringUtil.h"
#include "net/api/ServerPublicKey.h"

namespace Zelvin::Networking::API {
namespace {

using Util::StringUtil;

constexpr std::string_view OS_TYPE_IOS = "1";
constexpr std::string_view OS_TYPE_ANDROID = "2";

// The SHA-1 digest is 20 bytes long, which gives 28 Base64 characters whatever the length of the
// text.
std::string HmacBase64(std::string_view key, std::string_view text) {
    return Util::Base64::Encode(
        Util::CryptoUtil::HMACSHA1(StringUtil::StringToBytes(key), StringUtil::StringToBytes(text)));
}

}  // namespace

APIStandardRequestFactory::APIStandardRequestFactory(std::string baseURL) : _baseURL(std::move(baseURL)) {}

// The switch has no default, so a compiler can warn when a new reason lacks a case. MaskDataFailed
// leaves the switch for the last return, which also gives every path a result.
Engine::Error APIStandardRequestFactory::Refuse(CreateRequestError reason) {
    switch (reason) {
        case CreateRequestError::NoPlayerId:
            return Engine::Error::From(reason, "no player id is stored");
        case CreateRequestError::NoSessionKey:
            return Engine::Error::From(reason, "no session has been opened");
        case CreateRequestError::NoCommonKey:
            return Engine::Error::From(reason, "no common key is stored");
        case CreateRequestError::MaskDataFailed:
            break;
    }
    return Engine::Error::From(reason, "the request's GUID cannot be masked");
}

// The session key is only tested for presence and goes into no header here;
// SettingHeaderPreConnect signs with it. CreateRequest dereferences this result without a test, so
// its own checks must stay at least as strict as this one.
std::optional<HTTP::HeaderDictionary> APIStandardRequestFactory::CreateRequestHeaders(
    std::string_view playerId, std::string_view sessionKey, std::string_view deviceId,
    std::string_view contentType, std::string_view, std::string_view resource) {
    if (sessionKey.empty() || playerId.empty()) return std::nullopt;
    return CreateBasicHeader(contentType, playerId, deviceId, resource);
}

// Has to run after SetHeaders, since the signature reads the request id back from the request's
// own headers. With an empty session key only the encryption flag is set and no signature is
// added.
void APIStandardRequestFactory::SettingHeaderPreConnect(IAPIRequest& request, std::string_view sessionKey) {
    auto& delegator = request.delegator();
    request.AddHeader(std::string(HEADER_ENCRYPTED), delegator.doEncrypt() ? "1" : "0");
    if (sessionKey.empty()) return;
    request.AddHeader(
        std::string(HEADER_SIGNATURE),
        CreateSignature(sessionKey, delegator.apiName(), request.postHeaders().Value(HEADER_REQUEST_ID)));
}

// The factory's settings are taken at this moment, so a later SetBaseURL, SetTimeout or
// SetDoEncrypt reaches only requests initialised after it.
void APIStandardRequestFactory::InitializeRequest(IAPIRequest& request) {
    request.Initialize(_baseURL, request.delegator().apiName());
    request.SetTimeout(_timeout);
    request.delegator().SetDoEncrypt(_doEncrypt);
}

HTTP::HeaderDictionary APIStandardRequestFactory::CreateBasicHeader(std::string_view contentType,
                                                                    std::string_view playerId,
                                                                    std::string_view deviceId,
                                                                    std::string_view resource) const {
    HTTP::HeaderDictionary headers;
    auto platform = Util::DeviceUtil::PlatformName();
    headers.Set(std::string(HEADER_CONTENT_TYPE), std::string(contentType));
    // Any platform name other than exactly iOS is sent as the Android value.
    headers.Set(std::string(HEADER_OS_TYPE), std::string(platform == "iOS" ? OS_TYPE_IOS : OS_TYPE_ANDROID));
    headers.Set(std::string(HEADER_APP_VERSION), Util::DeviceUtil::AppliVersion());
    headers.Set(std::string(HEADER_REQUEST_ID), Util::Guid::NewGuidDigits());
    headers.Set(std::string(HEADER_PLAYER_ID), std::string(playerId));
    headers.Set(std::string(HEADER_DEVICE_ID), std::string(deviceId));
    headers.Set(std::string(HEADER_OS_VERSION), Engine::Application::OperatingSystem());
    headers.Set(std::string(HEADER_DEVICE_MODEL), Engine::Application::DeviceModel());
    // An empty resource version leaves the header out, whereas an empty player id is still sent as
    // an empty value.
    if (!resource.empty()) headers.Set(std::string(HEADER_RESOURCE_VERSION), std::string(resource));
    for (const auto& [name, value] : _customHeader) {
        // A clash with a basic header is a mistake of whoever filled customHeader.
        [[maybe_unused]] bool added = headers.Add(name, value);
        // The result sits in a variable so that Add still runs where the assertion expands to
        // nothing.
        CLIENT_ASSERT(added);
    }
    return headers;
}

// The padding of PKCS#1 v1.5 encryption is random, so the same GUID gives a different mask each
// time and masks cannot be compared.
Engine::Result<std::string> APIStandardRequestFactory::CreateMaskData(std::string_view guid) {
    auto cipher = Util::CryptoUtil::RSAEncrypt(StringUtil::StringToBytes(guid), SERVER_RSA_PUBLIC_KEY);
    if (!cipher) return Refuse(CreateRequestError::MaskDataFailed);
    return Util::Base64::Encode(cipher.Value());
}

std::string APIStandardRequestFactory::CreateAuthorization(std::string_view commonKey,
                                                           std::string_view playerId) {
    return HmacBase64(commonKey, playerId);
}

// For an endpoint named login and a request id of 42 the signed text is login-42. Since each
// header set has a new id, repeated calls to one endpoint get different signatures.
std::string APIStandardRequestFactory::CreateSignature(std::string_view sessionKey, std::string_view apiName,
                                                       std::string_view requestId) {
    std::string text(apiName);
    text += "-";
    text += requestId;
    return HmacBase64(sessionKey, text);
}

}  // namespace Zelvin::Networking::API
