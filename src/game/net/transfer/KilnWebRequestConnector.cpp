#include "net/transfer/KilnWebRequestConnector.h"

#include <cmath>
#include <utility>

#include "Time/Time.h"
#include "app/MainThreadDelegator.h"

namespace Zelvin::Networking::HTTP {
namespace {

constexpr std::string_view TIME_OUT_MESSAGE = "TimeOut";

// Drops the callbacks however the transfer routine ends, so a routine stopped with the hub does
// not keep its callers alive through them.
struct CallbackGuard {
    KilnWebRequestConnector* connector;
    ~CallbackGuard() {
        connector->onFinishedCallBack = nullptr;
        connector->onErrorCallBack = nullptr;
    }
};

}  // namespace

KilnWebRequestConnector::KilnWebRequestConnector(std::string url, HTTPMethod method)
    : request(std::move(url), std::string(HTTPMethodName(method))) {}

KilnWebRequestConnector::~KilnWebRequestConnector() = default;

void KilnWebRequestConnector::SetTimeout(float seconds) {
    _timeout = std::trunc(seconds);
}

void KilnWebRequestConnector::SetKeepAlive(bool) {}

void KilnWebRequestConnector::AddHeader(std::string name, std::string value) {
    request.SetRequestHeader(std::move(name), std::move(value));
}

void KilnWebRequestConnector::SetRawData(Bytes data) {
    request.SetUploadData(std::move(data));
}

void KilnWebRequestConnector::Send(OnConnectFinished onFinished, OnConnectError onError, bool) {
    onFinishedCallBack = std::move(onFinished);
    onErrorCallBack = std::move(onError);
    CreateDownloadHandler();
    if (_reportOnCompletion) {
        std::weak_ptr<KilnWebRequestConnector> weak = shared_from_this();
        request.SetOnCompleted([weak] {
            if (auto connector = weak.lock()) connector->Finish(false);
        });
    }
    // On its way now, not from the routine's first step a frame later; a failure to start is
    // still reported from a later frame.
    _sendStatus = request.Send();
    _sent = true;
    Game::MainThreadDelegator::Instance()->StartRoutine(Transfer(shared_from_this()));
}

void KilnWebRequestConnector::Abort() {
    isAbort = true;
    request.Abort();
}

float KilnWebRequestConnector::progress() const {
    if (!_sent) return 0.0f;
    // A body going up counts as movement too, so a large upload is not taken for a stall.
    if (request.UploadedBytes() > 0 || request.UploadProgress() > 0.0f)
        return (request.UploadProgress() + request.DownloadProgress()) * 0.5f;
    return request.DownloadProgress();
}

bool KilnWebRequestConnector::IsSuccess(long statusCode) {
    return (statusCode >= 200 && statusCode <= 299) || statusCode == 304;
}

Engine::Routine KilnWebRequestConnector::Transfer(std::shared_ptr<KilnWebRequestConnector> self) {
    CallbackGuard guard{self.get()};
    float counter = 0.0f;
    bool isTimeOut = false;
    const Engine::Status sent = std::move(self->_sendStatus);
    if (!sent) {
        // Reported from a later frame, never from inside Send.
        co_await Engine::NextFrame{};
        if (self->_finished) co_return;
        self->_finished = true;
        self->ReportError(self->CreateErrorResponseData(0, sent.GetError().message, HTTPResult::Error));
        co_return;
    }
    while (!self->request.IsDone() && !self->_finished) {
        counter += Engine::Time::DeltaTime();
        if (self->ReportProgress()) counter = 0.0f;
        if (counter >= self->_timeout) {
            isTimeOut = true;
            break;
        }
        co_await Engine::NextFrame{};
    }
    if (isTimeOut) {
        // Finished first, so the abort's own completion reports nothing more.
        self->Finish(true);
        co_return;
    }
    self->Finish(false);
}

bool KilnWebRequestConnector::ReportProgress() {
    const float current = progress();
    if (current == _reportedProgress) return false;
    if (onProgress) onProgress(_reportedProgress, current);
    _reportedProgress = current;
    return true;
}

void KilnWebRequestConnector::Finish(bool isTimeOut) {
    if (_finished) return;
    _finished = true;
    if (isTimeOut) {
        Abort();
        OnNetworkError(true);
    } else if (request.IsNetworkError()) {
        OnNetworkError(false);
    } else {
        (void)ReportProgress();
        OnNetworkSuccess();
    }
}

void KilnWebRequestConnector::OnNetworkError(bool isTimeOut) {
    if (!onErrorCallBack) return;
    if (isTimeOut) {
        ReportError(CreateErrorResponseData(request.ResponseCode(), std::string(TIME_OUT_MESSAGE),
                                            HTTPResult::TimedOut));
        return;
    }
    ReportError(CreateErrorResponseData(request.ResponseCode(), request.ErrorText(),
                                        isAbort ? HTTPResult::Aborted : HTTPResult::Error));
}

void KilnWebRequestConnector::OnNetworkSuccess() {
    long status = request.ResponseCode();
    if (IsSuccess(status)) {
        if (onFinishedCallBack) {
            ResponseData response = CreateResponseData(request);
            ReportSuccess(response);
            // Read by now: the body's buffer serves the caller's next answer.
            if (_returnBuffer) std::exchange(_returnBuffer, nullptr)(std::move(response.data));
        }
        DropCallbacks();
        return;
    }
    if (onErrorCallBack) ReportError(CreateErrorResponseData(status, request.ErrorText(), HTTPResult::Error));
    DropCallbacks();
}

ResponseData KilnWebRequestConnector::CreateResponseData(Engine::WebRequest& webRequest) {
    return ResponseData(static_cast<int>(webRequest.ResponseCode()), webRequest.TakeData(),
                        webRequest.ResponseHeaders());
}

ErrorResponseData KilnWebRequestConnector::CreateErrorResponseData(std::int64_t statusCode,
                                                                   std::string message, HTTPResult result) {
    return ErrorResponseData(statusCode, std::move(message), result);
}

void KilnWebRequestConnector::ReportSuccess(const ResponseData& response) {
    // One-shot: both callbacks go before either runs, so the exchange reports once.
    OnConnectFinished callback = std::move(onFinishedCallBack);
    DropCallbacks();
    if (callback) callback(response);
}

void KilnWebRequestConnector::ReportError(const ErrorResponseData& response) {
    OnConnectError callback = std::move(onErrorCallBack);
    DropCallbacks();
    if (callback) callback(response);
}

void KilnWebRequestConnector::DropCallbacks() {
    onFinishedCallBack = nullptr;
    onErrorCallBack = nullptr;
}

}  // namespace Zelvin::Networking::HTTP
