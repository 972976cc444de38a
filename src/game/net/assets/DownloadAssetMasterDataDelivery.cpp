#include "net/assets/DownloadAssetMasterDataDelivery.h"

#include <memory>
#include <string>

#include "Assets/TextAsset.h"
#include "net/assets/DownloadAssetManager.h"

namespace Zelvin::Game {
namespace {

class BundleTextLoader final : public MasterData::IBundleAssetLoader {
public:
    explicit BundleTextLoader(std::shared_ptr<Networking::DownloadAsset::AssetBundleAssetLoader> loader)
        : _loader(std::move(loader)) {}
    std::shared_ptr<Engine::TextAsset> LoadTextAsset(std::string_view assetName) override {
        return _loader->LoadAsset<Engine::TextAsset>(assetName);
    }

private:
    std::shared_ptr<Networking::DownloadAsset::AssetBundleAssetLoader> _loader;
};

}  // namespace

bool DownloadAssetMasterDataDelivery::IsReady() const {
    return DownloadAssetManager::Instance().IsReady();
}

bool DownloadAssetMasterDataDelivery::IsExistInStorage(std::string_view bundleName) const {
    return DownloadAssetManager::Instance().IsExistInStorage(std::string(bundleName));
}

bool DownloadAssetMasterDataDelivery::IsExistInInitialStorage(std::string_view bundleName) const {
    auto initial = DownloadAssetManager::initial();
    return initial && initial->IsExistInStorage(std::string(bundleName));
}

std::optional<MasterData::LoadBundleData> DownloadAssetMasterDataDelivery::FindOrLoadBundle(
    std::string_view bundleName) {
    auto initial = DownloadAssetManager::initial();
    if (!initial) return std::nullopt;
    auto data = initial->FindOrLoadBundle(std::string(bundleName));
    if (!data) return std::nullopt;
    MasterData::LoadBundleData out;
    if (auto loader = data->assetBundleLoader())
        out.assetBundleLoader = std::make_shared<BundleTextLoader>(loader);
    return out;
}

}  // namespace Zelvin::Game
