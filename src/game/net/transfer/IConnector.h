#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/storage/Bytes.h"
#include "net/transfer/ErrorResponseData.h"
#include "net/transfer/ResponseData.h"

namespace Zelvin::Networking::HTTP {

using OnConnectFinished = std::function<void(const ResponseData& response)>;
using OnConnectError = std::function<void(const ErrorResponseData& response)>;
// Both values from 0 to 1.
using OnProgress = std::function<void(float prevProgress, float progress)>;
// Each chunk of the body as it arrives, in order, on the transport's network thread.
using OnBody = std::function<void(const std::uint8_t* data, std::size_t size)>;

// One HTTP exchange: configured, sent once, and reported once through exactly one of the two
// callbacks of Send. Connectors are shared objects: a running transfer keeps its connector alive
// until it has reported, so the caller may drop its handle after Send.
class IConnector {
public:
    virtual ~IConnector() = default;

    // Seconds without progress before the transfer fails.
    virtual void SetTimeout(float seconds) = 0;
    virtual void SetKeepAlive(bool keepAlive) = 0;
    [[nodiscard]] virtual const OnProgress& GetOnProgress() const = 0;
    virtual void SetOnProgress(OnProgress onProgress) = 0;
    virtual void AddHeader(std::string name, std::string value) = 0;
    virtual void SetRawData(Bytes data) = 0;
    // Before Send. A connector without a stream of its body ignores it.
    virtual void SetOnBody(OnBody) {}
    // Before Send: a buffer an earlier answer handed back, for a body kept in memory to grow into
    // (its capacity is kept); and where a good answer's body goes once its callback has read it.
    // A connector that keeps no body in memory ignores both.
    virtual void SetReceiveBuffer(Bytes) {}
    using ReturnBuffer = std::function<void(Bytes buffer)>;
    virtual void SetBufferReturn(ReturnBuffer) {}
    // `isOutputDebugLog` would allow the body in debug output; bodies carry player data, so
    // nothing here writes them anywhere.
    virtual void Send(OnConnectFinished onFinished, OnConnectError onError, bool isOutputDebugLog) = 0;
    virtual void Abort() = 0;
};

}  // namespace Zelvin::Networking::HTTP
