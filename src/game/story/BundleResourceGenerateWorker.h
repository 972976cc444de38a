#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Zelvin::Networking::DownloadAsset {
class AssetBundleAssetLoader;
}

namespace Zelvin::Game::Story {

// A wait object for one bundle load through the download manager; copies share one load. It keeps
// a waiting routine waiting while neither flag is set.
class BundleResourceGenerateWorker {
public:
    using Loader = std::shared_ptr<Networking::DownloadAsset::AssetBundleAssetLoader>;
    using OnFinish = std::function<void(const Loader& loader)>;
    using OnError = std::function<void(const std::string& text)>;

    // Starts the load at once; onFinish runs before isDone is set, onError before isError.
    BundleResourceGenerateWorker(const std::string& bundleName, OnFinish onFinish, OnError onError);

    [[nodiscard]] bool isDone() const { return _flags->done; }
    [[nodiscard]] bool isError() const { return _flags->error; }
    [[nodiscard]] bool IsDone() const { return _flags->done || _flags->error; }

private:
    struct Flags {
        bool done = false;
        bool error = false;
    };
    std::shared_ptr<Flags> _flags = std::make_shared<Flags>();
};

}  // namespace Zelvin::Game::Story
