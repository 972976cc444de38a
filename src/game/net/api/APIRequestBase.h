#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Base/Result.h"
#include "app/storage/Bytes.h"
#include "net/api/APIHeaderNames.h"
#include "net/api/IAPIRequest.h"
#include "net/api/IAPIRequestDelegate.h"
#include "net/api/ResponseRootBase.h"

namespace Zelvin::Networking::API {

// The part of every request that does not depend on its record types: headers, body, the
// envelope reading order and the hand-over to the manager. APIRequest adds the typed records.
class APIRequestBase : public IAPIRequest, public IAPIRequestDelegate {
public:
    static constexpr float DEFAULT_TIMEOUT = 30.0f;

    // Delegate switches with their defaults.
    [[nodiscard]] bool doValidation() const override { return false; }
    // Nothing reads it.
    [[nodiscard]] virtual bool doCheckResourcesVersion() const { return false; }
    [[nodiscard]] bool doOutputPostData() const override { return true; }
    [[nodiscard]] bool doEncrypt() const override { return _doEncrypt; }
    void SetDoEncrypt(bool doEncrypt) override { _doEncrypt = doEncrypt; }
    [[nodiscard]] bool ignoreError() const override { return false; }
    [[nodiscard]] bool forceInvokeCallBack() const override { return false; }

    IAPIRequestDelegate& delegator() override { return *this; }
    [[nodiscard]] int priority() const override { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    [[nodiscard]] float timeout() const override { return _timeout; }
    void SetTimeout(float seconds) override { _timeout = seconds; }
    [[nodiscard]] std::string endPoint() const override { return _baseURL + "/" + _apiName; }
    [[nodiscard]] const HTTP::HeaderDictionary& postHeaders() const override { return _headers; }
    [[nodiscard]] const Bytes& data() const override { return _data; }
    [[nodiscard]] const std::string& responseTime() const override { return _responseTime; }
    void SetResponseTime(std::string time) { _responseTime = std::move(time); }
    [[nodiscard]] bool isError() const override { return _isError; }
    void SetIsError(bool isError) { _isError = isError; }
    [[nodiscard]] const OnRequestComplete& onRequestComplete() const override { return _onRequestComplete; }
    void SetOnRequestComplete(OnRequestComplete callback) override {
        _onRequestComplete = std::move(callback);
    }
    // The headers of the last good answer.
    [[nodiscard]] const HTTP::ResponseHeaders& responseHeaders() const { return _responceHeaders; }

    void Initialize(std::string baseURL, std::string apiName) override;
    void SetHeaders(HTTP::HeaderDictionary header) override { _headers = std::move(header); }
    void AddHeader(std::string name, std::string value) override;
    // The body bytes as they are, without an envelope.
    void SetRawData(Bytes data);

    void Send() override;
    void OnHTTPReceived(const HTTP::ResponseData& response, const OnAPIErrorRoute& onApiError) override;
    [[nodiscard]] APIErrorResponseData CreateAPIErrorResponse(
        const std::optional<HTTP::ErrorResponseData>& response) const override;
    // Hands the error to the routing; the completion callback runs with the error callback.
    void OnAPIError(const OnAPIErrorRoute& errorCallBack, const APIErrorResponseData& errorData);

    [[nodiscard]] const std::optional<Engine::Error>& bodyError() const override { return _bodyError; }

protected:
    // Called by Initialize.
    virtual void CreateSerializer() = 0;
    // Reads the answer once and gives its common members; the payload is read from the same
    // reading by ReadPayload.
    virtual Engine::Result<ResponseRootBase> ReadResponse(ByteSpan body) = 0;
    // Reads and stores the payload; nothing is stored on failure.
    virtual Engine::Status ReadPayload(bool isEncrypted) = 0;
    virtual Engine::Status InvokeOnReceived(const HTTP::ResponseHeaders& headers) = 0;

    // The body made by SetData, or the reason it could not be made.
    void StoreBody(Engine::Result<Bytes> body);
    static Engine::Result<Bytes> EncryptBody(ByteSpan plain);
    static Engine::Result<Bytes> DecryptBody(ByteSpan cipher);
    // The plain text of an answer's Base64 cipher text, in a buffer reused by the next answer.
    static Engine::Result<ByteSpan> DecryptCipherText(std::string_view text);
    void RunRequestComplete();

private:
    int _priority = 0;
    bool _doEncrypt = false;
    OnRequestComplete _onRequestComplete;
    std::string _responseTime;
    bool _isError = false;
    HTTP::HeaderDictionary _headers;
    Bytes _data;
    std::optional<Engine::Error> _bodyError;
    HTTP::ResponseHeaders _responceHeaders;
    std::string _baseURL;
    std::string _apiName;
    float _timeout = DEFAULT_TIMEOUT;
};

}  // namespace Zelvin::Networking::API
