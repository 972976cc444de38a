#pragma once

#include <string>

#include "app/ObjectContainer.h"
#include "app/storage/Bytes.h"
#include "net/transfer/IDownloadEventHandler.h"

namespace Zelvin::Networking::Download {

// The registered observers, each once, called in registration order. Borrowed: an observer
// removes itself before it goes.
class DownloadEventHandlerContainer : public Util::ObjectContainer<IDownloadEventHandler*> {
public:
    void InvokeDownloadSuccessEvent(const std::string& url, const Bytes& datas);
    void InvokeDownloadErrorEvent(const std::string& url);
    // Only the first call after a Reset reaches the observers.
    void InvokeDownloadErrorInvokedOnce();
    void Reset() { _isInvokeError = false; }

private:
    bool _isInvokeError = false;
};

}  // namespace Zelvin::Networking::Download
