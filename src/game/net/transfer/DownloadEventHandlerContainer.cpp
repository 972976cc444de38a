#include "net/transfer/DownloadEventHandlerContainer.h"

#include <vector>

namespace Zelvin::Networking::Download {

void DownloadEventHandlerContainer::InvokeDownloadSuccessEvent(const std::string& url, const Bytes& datas) {
    // A copy: an observer may remove itself while it is told.
    std::vector<IDownloadEventHandler*> handlers = objects();
    for (auto* handler : handlers)
        handler->OnDownloadSuccess(url, datas);
}

void DownloadEventHandlerContainer::InvokeDownloadErrorEvent(const std::string& url) {
    std::vector<IDownloadEventHandler*> handlers = objects();
    for (auto* handler : handlers)
        handler->OnDownloadError(url);
}

void DownloadEventHandlerContainer::InvokeDownloadErrorInvokedOnce() {
    if (_isInvokeError) return;
    _isInvokeError = true;
    std::vector<IDownloadEventHandler*> handlers = objects();
    for (auto* handler : handlers)
        handler->OnDownloadErrorInvokedOnce();
}

}  // namespace Zelvin::Networking::Download
