#pragma once

#include <memory>

namespace Zelvin::Networking::Download {

class DownloadRequest;

// The queue that runs file transfers, declared here so requests reach it without depending on the
// asset layer that implements it. The live queue installs itself while it exists.
class IDownloadQueue {
public:
    virtual void RegisterRequest(const std::shared_ptr<DownloadRequest>& request) = 0;

    // The installed queue, or null when none exists.
    static IDownloadQueue* Installed();
    static void Install(IDownloadQueue* queue);
    // Uninstalls `queue` if it is the installed one.
    static void Uninstall(const IDownloadQueue* queue);

protected:
    IDownloadQueue() = default;
    ~IDownloadQueue() = default;
};

}  // namespace Zelvin::Networking::Download
