#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace Engine {
class TextAsset;
}

namespace Zelvin::MasterData {

// The asset loader of an opened bundle.
class IBundleAssetLoader {
public:
    virtual ~IBundleAssetLoader() = default;

    // The text asset of that full name, or none when the bundle has no such asset.
    virtual std::shared_ptr<Engine::TextAsset> LoadTextAsset(std::string_view assetName) = 0;
};

// An opened bundle as the delivery layer hands it out.
struct LoadBundleData {
    // None for a raw-data bundle, which has no assets to read.
    std::shared_ptr<IBundleAssetLoader> assetBundleLoader;
};

// What the master data reads of asset delivery. The download manager plugs itself in here; until
// one is set, the delivery is never ready and the bundle loader answers none.
class IAssetDelivery {
public:
    virtual ~IAssetDelivery() = default;

    // Every catalogue has finished its preparation. Reads state only.
    virtual bool IsReady() const = 0;
    // Any catalogue reports the bundle as stored locally.
    virtual bool IsExistInStorage(std::string_view bundleName) const = 0;
    // The `initial` catalogue reports the bundle as stored locally.
    virtual bool IsExistInInitialStorage(std::string_view bundleName) const = 0;
    // Opens the bundle from local storage through the `initial` catalogue, or reuses it when open;
    // none when it cannot be found or loaded (the delivery layer reports that itself).
    virtual std::optional<LoadBundleData> FindOrLoadBundle(std::string_view bundleName) = 0;

    // The delivery in use, or null.
    static IAssetDelivery* Current();
    static void SetCurrent(std::shared_ptr<IAssetDelivery> delivery);
};

}  // namespace Zelvin::MasterData
