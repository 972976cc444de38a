#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/Slot.h"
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
    // Empty slots leave the download asset manager in charge.
    using Loader = ::Slot<void(const std::string& name, Finish onFinish, Error onError)>;
    using Pending = ::Slot<int()>;
    static Loader& InstalledLoader();
    static Pending& InstalledPending();
    static ::Slot<void()>& InstalledRetry();

    static void Load(const std::string& name, Finish onFinish, Error onError);
    // Bundles the asset layer is downloading now.
    static int PendingDownloads();
    // Resumes the partial catalogue's download queue.
    static void RetryPartial();

    // The bundle's first asset, or the one named, as a template; none for another kind.
    static std::shared_ptr<Engine::TemplateAsset> Template(const Data& data, std::string_view name = {});
    static std::shared_ptr<Engine::Sprite> FirstSprite(const Data& data);
};
