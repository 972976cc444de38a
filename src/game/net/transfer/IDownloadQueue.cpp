#include "net/transfer/IDownloadQueue.h"

namespace Zelvin::Networking::Download {
namespace {

IDownloadQueue*& Held() {
    static IDownloadQueue* queue = nullptr;
    return queue;
}

}  // namespace

IDownloadQueue* IDownloadQueue::Installed() {
    return Held();
}

void IDownloadQueue::Install(IDownloadQueue* queue) {
    Held() = queue;
}

void IDownloadQueue::Uninstall(const IDownloadQueue* queue) {
    if (Held() == queue) Held() = nullptr;
}

}  // namespace Zelvin::Networking::Download
