#include "masterdata/accessors/AssetBundleBinaryLoader.h"
#include "masterdata/accessors/LocalResourcesBinaryLoader.h"

#include <utility>

#include "Core/Resources.h"

namespace Zelvin::MasterData {

namespace {

std::shared_ptr<IAssetDelivery>& CurrentDelivery() {
    static std::shared_ptr<IAssetDelivery> delivery;
    return delivery;
}

}  // namespace

IAssetDelivery* IAssetDelivery::Current() {
    return CurrentDelivery().get();
}

void IAssetDelivery::SetCurrent(std::shared_ptr<IAssetDelivery> delivery) {
    CurrentDelivery() = std::move(delivery);
}

AssetBundleLoader::AssetBundleLoader()
    : MasterDataLoaderBase(std::string(MASTER_BUNDLE_NAME), std::string(MASTER_BUNDLE_PATH)) {}

std::shared_ptr<const Engine::TextAsset> AssetBundleLoader::ReadTable(std::string_view path) {
    IAssetDelivery* delivery = IAssetDelivery::Current();
    if (!delivery || !delivery->IsReady()) return nullptr;
    if (!delivery->IsExistInInitialStorage(bundleName())) return nullptr;
    std::optional<LoadBundleData> bundle = delivery->FindOrLoadBundle(bundleName());
    if (!bundle) return nullptr;
    return LoadContainerFromAssetBundle(*bundle, path);
}

std::string AssetBundleBinaryLoader::AssetName(std::string_view path) const {
    std::string name = bundlePath();
    name += path;
    name += ".bytes";
    return name;
}

std::shared_ptr<const Engine::TextAsset> AssetBundleBinaryLoader::LoadContainerFromAssetBundle(
    const LoadBundleData& bundle, std::string_view path) {
    // A raw-data bundle has no asset loader, so no table can come out of it.
    if (!bundle.assetBundleLoader) return nullptr;
    return bundle.assetBundleLoader->LoadTextAsset(AssetName(path));
}

std::shared_ptr<const Engine::TextAsset> LocalResourcesBinaryLoader::ReadTable(std::string_view path) {
    return Engine::Resources::Load<Engine::TextAsset>(path);
}

}  // namespace Zelvin::MasterData
