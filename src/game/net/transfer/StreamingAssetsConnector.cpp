/*
 * Reads one packaged file through an engine web request and reports its bytes, or empty data, as a
 * success. Send stores the callback and starts Read, which polls once a frame and ends in Report;
 * the direct local read ends there too. The routine holds a shared_ptr to the connector, so one
 * must already own it when Send is called.
 */
#include "net/transfer/StreamingAssetsConnector.h"

#include <utility>

#include "app/MainThreadDelegator.h"
#include "app/storage/LocalFile.h"

namespace Zelvin::Networking::HTTP {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";

}  // namespace

StreamingAssetsConnector::StreamingAssetsConnector(std::string url, HTTPMethod) : _url(std::move(url)) {}

void StreamingAssetsConnector::Send(OnConnectFinished onFinished, OnConnectError, bool) {
    _onFinishedCallBack = std::move(onFinished);
    _aborted = false;
    _www = std::make_unique<Engine::WebRequest>(_url);
    Game::MainThreadDelegator::Instance()->StartRoutine(Read(shared_from_this()));
}

void StreamingAssetsConnector::Abort() {
    _aborted = true;
    // Dropping the request ends Read's loop at its next check.
    _www.reset();
}

void StreamingAssetsConnector::DownloadloadiOSorEditor() {
    std::string path = _url;
    if (path.compare(0, FILE_SCHEME.size(), FILE_SCHEME) == 0) path.erase(0, FILE_SCHEME.size());
    auto bytes = Storage::LocalFile::LoadByte(path);
    Report(bytes ? std::move(bytes).Value() : Bytes{});
}

Engine::Routine StreamingAssetsConnector::Read(std::shared_ptr<StreamingAssetsConnector> self) {
    if (self->_www && !self->_www->Send()) self->_www.reset();
    // At least one frame passes, so the report never comes from inside Send.
    do {
        co_await Engine::NextFrame{};
    } while (self->_www && !self->_www->IsDone());
    Bytes data;
    if (self->_www && !self->_aborted && !self->_www->IsNetworkError()) data = self->_www->TakeData();
    self->_www.reset();
    self->Report(std::move(data));
}

void StreamingAssetsConnector::Report(Bytes data) {
    if (_onProgress) _onProgress(0.0f, 1.0f);
    // Moved out before the call, so it runs at most once per Send and may itself start another.
    OnConnectFinished callback = std::move(_onFinishedCallBack);
    _onFinishedCallBack = nullptr;
    if (callback) callback(ResponseData(200, std::move(data), std::nullopt));
}

}  // namespace Zelvin::Networking::HTTP
