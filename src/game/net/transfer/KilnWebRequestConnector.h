#pragma once

#include <memory>
#include <string>

#include "Core/Routine.h"
#include "Net/WebRequest.h"
#include "net/transfer/HTTPMethod.h"
#include "net/transfer/IConnector.h"

namespace Zelvin::Networking::HTTP {

// An exchange over the engine's web request. The transfer runs as a routine on the update hub and
// fails when its progress has not changed for `timeout` seconds of frame time, so a slow transfer
// that keeps moving is never cut off. Make connectors with std::make_shared: the routine holds
// the connector until it has reported.
class KilnWebRequestConnector : public IConnector,
                                public std::enable_shared_from_this<KilnWebRequestConnector> {
public:
    static constexpr float DEFAULT_TIMEOUT = 30.0f;

    OnProgress onProgress;
    Engine::WebRequest request;
    OnConnectFinished onFinishedCallBack;
    OnConnectError onErrorCallBack;
    bool isAbort = false;

    KilnWebRequestConnector(std::string url, HTTPMethod method);
    ~KilnWebRequestConnector() override;

    // Whole seconds: 29.9 becomes 29.
    void SetTimeout(float seconds) override;
    void SetKeepAlive(bool keepAlive) override;
    [[nodiscard]] const OnProgress& GetOnProgress() const override { return onProgress; }
    void SetOnProgress(OnProgress callback) override { onProgress = std::move(callback); }
    void AddHeader(std::string name, std::string value) override;
    void SetRawData(Bytes data) override;
    void SetOnBody(OnBody observer) override { request.SetOnBody(std::move(observer)); }
    void SetReceiveBuffer(Bytes buffer) override { request.SetReceiveBuffer(std::move(buffer)); }
    void SetBufferReturn(ReturnBuffer giveBack) override { _returnBuffer = std::move(giveBack); }
    void Send(OnConnectFinished onFinished, OnConnectError onError, bool isOutputDebugLog) override;
    void Abort() override;

    [[nodiscard]] float timeout() const { return _timeout; }
    // 0 before sending; moves whenever bytes go up or come down.
    [[nodiscard]] float progress() const;
    // 200 to 299, and 304.
    [[nodiscard]] static bool IsSuccess(long statusCode);

    // Reports from the network pump as soon as the transfer ends, instead of from the next
    // frame's poll (a queue of transfers then refills its slot at once). Before Send.
    void ReportOnCompletion() { _reportOnCompletion = true; }

protected:
    // Chooses where the body goes (memory or a file).
    virtual void CreateDownloadHandler() = 0;
    virtual void OnNetworkError(bool isTimeOut);
    virtual void OnNetworkSuccess();
    virtual ResponseData CreateResponseData(Engine::WebRequest& webRequest);
    virtual ErrorResponseData CreateErrorResponseData(std::int64_t statusCode, std::string message,
                                                      HTTPResult result);

private:
    static Engine::Routine Transfer(std::shared_ptr<KilnWebRequestConnector> self);
    void ReportSuccess(const ResponseData& response);
    void ReportError(const ErrorResponseData& response);
    void DropCallbacks();
    // The end of the exchange, reported once.
    void Finish(bool isTimeOut);
    // Tells a progress change; whether there was one.
    bool ReportProgress();

    float _timeout = DEFAULT_TIMEOUT;
    bool _sent = false;
    Engine::Status _sendStatus = Engine::Success();
    bool _reportOnCompletion = false;
    ReturnBuffer _returnBuffer;
    bool _finished = false;
    float _reportedProgress = 0.0f;
};

}  // namespace Zelvin::Networking::HTTP
