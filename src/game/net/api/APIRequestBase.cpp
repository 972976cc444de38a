#include "net/api/APIRequestBase.h"

#include <utility>

#include "app/storage/Base64.h"
#include "net/api/APIErrorCode.h"
#include "net/api/APIManager.h"
#include "net/api/IAPISerializer.h"

namespace Zelvin::Networking::API {

void APIRequestBase::Initialize(std::string baseURL, std::string apiName) {
    _baseURL = std::move(baseURL);
    _apiName = std::move(apiName);
    _priority = 0;
    _timeout = DEFAULT_TIMEOUT;
    _isError = false;
    CreateSerializer();
}

void APIRequestBase::AddHeader(std::string name, std::string value) {
    _headers.Set(std::move(name), std::move(value));
}

void APIRequestBase::SetRawData(Bytes data) {
    _data = std::move(data);
    _bodyError.reset();
}

void APIRequestBase::StoreBody(Engine::Result<Bytes> body) {
    if (!body) {
        // Never sent with a stale body: the send reports the failure instead.
        _bodyError = body.GetError();
        return;
    }
    _data = std::move(body).Value();
    _bodyError.reset();
}

Engine::Result<Bytes> APIRequestBase::EncryptBody(ByteSpan plain) {
    return Game::APIManager::Instance().EncryptData(plain);
}

Engine::Result<Bytes> APIRequestBase::DecryptBody(ByteSpan cipher) {
    return Game::APIManager::Instance().DecryptData(cipher);
}

Engine::Result<ByteSpan> APIRequestBase::DecryptCipherText(std::string_view text) {
    return Game::APIManager::Instance().DecryptCipherText(text);
}

void APIRequestBase::Send() {
    auto& manager = Game::APIManager::Instance();
    if (!_headers.Contains(HEADER_ORBIX_SIGNATURE)) {
        std::string text = _headers.Value(HEADER_REQUEST_ID);
        text += "-";
        text += _headers.Value(HEADER_DEVICE_ID);
        text += "-";
        text += Util::Base64::Encode(_data);
        // Kept once set, so a resent request carries its first signature.
        _headers.Set(std::string(HEADER_ORBIX_SIGNATURE), manager.SignRequest(text));
    }
    if (!_headers.Contains(HEADER_RESOURCE_VERSION)) {
        std::string version = manager.StoredResourceVersion();
        if (!version.empty()) _headers.Set(std::string(HEADER_RESOURCE_VERSION), std::move(version));
    }
    manager.AddRequest(shared_from_this());
}

void APIRequestBase::OnHTTPReceived(const HTTP::ResponseData& response, const OnAPIErrorRoute& onApiError) {
    _isError = true;
    const auto fail = [&](int code, std::string_view text) {
        OnAPIError(onApiError, APIErrorResponseData(code, std::string(text)));
    };
    // The common members first, so a server's result code survives a payload that does not read.
    auto root = ReadResponse(response.data);
    if (!root) {
        bool noEnvelope = root.GetError().Code<SerializeError>() == SerializeError::NoObject;
        fail(static_cast<int>(APIErrorCode::DESERIALIZE_ERROR),
             noEnvelope ? UNKNOWN_ERROR_MESSAGE : DESERIALIZE_ERROR_MESSAGE);
        return;
    }
    if (root.Value().r != 0) {
        fail(root.Value().r, root.Value().ed);
        return;
    }
    static const HTTP::ResponseHeaders NO_HEADERS;
    const HTTP::ResponseHeaders& headers = response.headers ? *response.headers : NO_HEADERS;
    auto encrypted = headers.find(RESPONSE_HEADER_ENCRYPTED);
    bool isEncrypted = encrypted != headers.end() && encrypted->second == "1";
    if (!ReadPayload(isEncrypted)) {
        fail(static_cast<int>(APIErrorCode::DESERIALIZE_ERROR), DESERIALIZE_ERROR_MESSAGE);
        return;
    }
    _responceHeaders = headers;
    if (!InvokeOnReceived(_responceHeaders)) {
        // A key header missing from a key exchange: the answer cannot be used.
        fail(static_cast<int>(APIErrorCode::DESERIALIZE_ERROR), DESERIALIZE_ERROR_MESSAGE);
        return;
    }
    if (doValidation()) {
        auto signature = headers.find(RESPONSE_HEADER_SIGNATURE);
        if (signature == headers.end() ||
            !Game::APIManager::Instance().Validation(_headers.Value(HEADER_REQUEST_ID), signature->second)) {
            fail(static_cast<int>(APIErrorCode::VALIDATION_ERROR), VALIDATION_ERROR_MESSAGE);
            return;
        }
    }
    _responseTime = root.Value().t;
    _isError = false;
}

APIErrorResponseData APIRequestBase::CreateAPIErrorResponse(
    const std::optional<HTTP::ErrorResponseData>& response) const {
    if (response) return APIErrorResponseData(*response);
    return APIErrorResponseData(static_cast<int>(APIErrorCode::UNKNOWN_ERROR),
                                std::string(UNKNOWN_ERROR_MESSAGE));
}

void APIRequestBase::OnAPIError(const OnAPIErrorRoute& errorCallBack, const APIErrorResponseData& errorData) {
    // The routing runs the error callback and then the completion callback (not for the codes
    // only the handlers hear), so completion is not called a second time here.
    if (errorCallBack) errorCallBack(*this, errorData);
}

void APIRequestBase::RunRequestComplete() {
    if (_onRequestComplete) {
        OnRequestComplete callback = _onRequestComplete;
        callback();
    }
}

}  // namespace Zelvin::Networking::API
