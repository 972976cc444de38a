#include "net/assets/AssetLoaders.h"

namespace Zelvin::Networking::DownloadAsset {

std::vector<std::shared_ptr<Engine::Asset>> AssetBundleAssetLoader::LoadAllAssets() {
    if (!_bundle) return {};
    return _bundle->LoadAllAssets<Engine::Asset>();
}

bool AssetBundleAssetLoader::Contains(std::string_view assetName) const {
    return _bundle && _bundle->Contains(assetName);
}

std::shared_ptr<Engine::Asset> AssetBundleAssetLoader::LoadAssetOfKind(
    std::string_view assetName, std::optional<Engine::AssetKind> kind) {
    if (!Contains(assetName)) return nullptr;
    auto asset = _bundle->LoadAsset<Engine::Asset>(assetName);
    if (!asset || (kind && asset->Kind() != *kind)) return nullptr;
    return asset;
}

std::optional<std::string> AssetBundleAssetLoader::FirstAssetName() const {
    if (!_bundle) return std::nullopt;
    auto names = _bundle->GetAllAssetNames();
    if (names.empty()) return std::nullopt;
    return names.front();
}

}  // namespace Zelvin::Networking::DownloadAsset
