#pragma once

#include <memory>
#include <string>

#include "Core/Routine.h"
#include "Net/WebRequest.h"
#include "net/transfer/HTTPMethod.h"
#include "net/transfer/IConnector.h"

namespace Zelvin::Networking::HTTP {

// Reads a file of the application package. It never reports a failure: a missing file arrives as
// empty data (status 200, no headers). A progress callback hears 0 -> 1 once, at the end.
class StreamingAssetsConnector final : public IConnector,
                                       public std::enable_shared_from_this<StreamingAssetsConnector> {
public:
    // Stored; a package read does not stall.
    float timeout = 30.0f;

    StreamingAssetsConnector(std::string url, HTTPMethod method);

    void SetTimeout(float seconds) override { timeout = seconds; }
    void SetKeepAlive(bool) override {}
    [[nodiscard]] const OnProgress& GetOnProgress() const override { return _onProgress; }
    void SetOnProgress(OnProgress callback) override { _onProgress = std::move(callback); }
    void AddHeader(std::string, std::string) override {}
    void SetRawData(Bytes) override {}
    void Send(OnConnectFinished onFinished, OnConnectError onError, bool isOutputDebugLog) override;
    // Stops the read; it then reports what it has, which is nothing.
    void Abort() override;

    // Reads the file at the URL directly from local storage and reports it the same way, at once.
    void DownloadloadiOSorEditor();

    [[nodiscard]] const std::string& url() const { return _url; }

private:
    static Engine::Routine Read(std::shared_ptr<StreamingAssetsConnector> self);
    void Report(Bytes data);

    std::unique_ptr<Engine::WebRequest> _www;
    OnConnectFinished _onFinishedCallBack;
    OnProgress _onProgress;
    std::string _url;
    bool _aborted = false;
};

}  // namespace Zelvin::Networking::HTTP
