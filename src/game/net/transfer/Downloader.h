#pragma once

#include <memory>
#include <string>

#include "net/transfer/IConnector.h"
#include "net/transfer/IDownloader.h"

namespace Zelvin::Networking::Download {

// Runs one connector once for its request. A body that arrives empty is a failure without a
// record. Make downloaders with std::make_shared: a running transfer keeps its downloader alive
// until it has reported, so the queue may drop it meanwhile (an abort, for one).
class Downloader : public IDownloader, public std::enable_shared_from_this<Downloader> {
public:
    explicit Downloader(std::shared_ptr<DownloadRequest> request) : _request(std::move(request)) {}

    [[nodiscard]] const std::shared_ptr<DownloadRequest>& request() const override { return _request; }
    [[nodiscard]] const std::string& error() const override { return _error; }
    [[nodiscard]] int responseCode() const override { return _responseCode; }
    [[nodiscard]] const Bytes& data() const override { return _data; }
    // Once: a second call while a connector exists does nothing.
    void Download(OnDownloadFinished onFinished, OnDownloadError onError) override;
    void Abort() override;

protected:
    virtual std::shared_ptr<HTTP::IConnector> CreateConnector() = 0;

private:
    std::string _error;
    int _responseCode = 0;
    Bytes _data;
    std::shared_ptr<DownloadRequest> _request;
    std::shared_ptr<HTTP::IConnector> _connector;
};

}  // namespace Zelvin::Networking::Download
