#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/assets/AssetLoaders.h"

namespace Engine {
class Sprite;
class TemplateAsset;
}  // namespace Engine

// How the facade reaches bundles and the download queue: the download asset manager unless a
// test installs its own.
class FacadeBundles {
public:
    using Data = Zelvin::Networking::DownloadAsset::LoadBundleData;
    using Finish = std::function<void(const Data&)>;
    using Error = std::function<void(const std::string&)>;
    using Loader = std::function<void(const std::string& name, Finish onFinish, Error onError)>;
    using Pending = std::function<int()>;

    static void Load(const std::string& name, Finish onFinish, Error onError);
    // Bundles the asset layer is downloading now.
    static int PendingDownloads();
    // Resumes the partial catalogue's download queue.
    static void RetryPartial();
    // Empty functions restore the download asset manager.
    static void SetLoader(Loader loader);
    static void SetPendingDownloads(Pending pending);
    static void SetRetryPartial(std::function<void()> retry);

    // The bundle's first asset, or the one named, as a template; none for another kind.
    static std::shared_ptr<Engine::TemplateAsset> Template(const Data& data, std::string_view name = {});
    static std::shared_ptr<Engine::Sprite> FirstSprite(const Data& data);

private:
    static Loader& InstalledLoader();
    static Pending& InstalledPending();
    static std::function<void()>& InstalledRetry();
};
