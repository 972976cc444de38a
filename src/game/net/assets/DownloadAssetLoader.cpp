#include "net/assets/DownloadAssetLoader.h"

#include "BuildConfig/BundleScramble.h"
#include "app/storage/CryptoUtil.h"
#include "net/assets/DownloadAssetFileUtil.h"

namespace Zelvin::Networking::DownloadAsset {

ContainerPtr DownloadAssetLoader::FindLoadedBundle(const std::string& bundleName) const {
    auto it = _loadedBundles.find(bundleName);
    return it == _loadedBundles.end() ? nullptr : it->second;
}

void DownloadAssetLoader::DownloadBundlePostProcess(const DownloadBundleInfo& info, bool isRenewed) {
    if (isRenewed) DestroyBundle(info.bundleName, false);
}

void DownloadAssetLoader::DestroyBundle(const std::string& bundleName, bool isForce) {
    auto it = _loadedBundles.find(bundleName);
    if (it == _loadedBundles.end()) return;
    ContainerPtr container = it->second;
    _loadedBundles.erase(it);
    container->Destroy(isForce);
}

void DownloadAssetLoader::DestroyBundleAll(bool isForce) {
    auto all = std::move(_loadedBundles);
    _loadedBundles.clear();
    for (auto& [name, container] : all)
        container->Destroy(isForce);
}

void DownloadAssetLoader::AutoRelease(bool isForce) {
    auto copy = _loadedBundles;
    for (auto& [name, container] : copy) {
        if (!container->isAutoRelease()) continue;
        _loadedBundles.erase(name);
        container->Destroy(isForce);
    }
}

}  // namespace Zelvin::Networking::DownloadAsset

namespace Zelvin::Networking::AssetBundle {

using DownloadAsset::DownloadAssetFileUtil;
using DownloadAsset::LoadedAssetBundleContainer;
using DownloadAsset::LoadedRawBundleContainer;

AssetBundleLoader::ContainerPtr AssetBundleLoader::Load(const std::string& bundleName, ErrorType& error) {
    auto info = _CSVContainer ? _CSVContainer->FindBundleInfo(bundleName) : std::nullopt;
    if (!info) {
        error = ErrorType::NotFindBundle;
        return nullptr;
    }
    return Load(*info, error);
}

AssetBundleLoader::ContainerPtr AssetBundleLoader::Load(const Row& info, ErrorType& error) {
    if (auto loaded = FindLoadedBundle(info.identify())) {
        error = ErrorType::None;
        return loaded;
    }
    return LoadAssetBundle(info, error);
}

AssetBundleLoader::ContainerPtr AssetBundleLoader::LoadAssetBundle(const Row& info, ErrorType& error) {
    const std::string name = info.identify();
    if (auto loaded = FindLoadedBundle(name)) {
        error = ErrorType::None;
        return loaded;
    }
    ContainerPtr container;
    if (info.bundleType == "raw") {
        auto bytes = LoadRawDataFromCache(info, error);
        if (!bytes) return nullptr;
        container = std::make_shared<LoadedRawBundleContainer>(std::move(*bytes));
    } else {
        auto bundle = LoadAssetBundleFromCache(info, error);
        if (!bundle) return nullptr;
        container = std::make_shared<LoadedAssetBundleContainer>(std::move(bundle));
    }
    _loadedBundles[name] = container;
    return container;
}

std::shared_ptr<Engine::AssetBundle> AssetBundleLoader::LoadAssetBundleFromCache(const Row& info,
                                                                                 ErrorType& error) {
    auto bytes = ReadStored(info, error);
    if (!bytes) return nullptr;
    Util::CryptoUtil::Xor(*bytes, BuildConfig::BUNDLE_SCRAMBLE_KEY, BuildConfig::BUNDLE_SCRAMBLE_LENGTH);
    auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(*bytes));
    if (!bundle) error = ErrorType::LoadFailedBundle;
    return bundle;
}

std::optional<Bytes> AssetBundleLoader::LoadRawDataFromCache(const Row& info, ErrorType& error) {
    return ReadStored(info, error);
}

std::string AssetBundleLoader::StoredFilePath(const Row& info) const {
    return DownloadAssetFileUtil::PrependDownloadAssetCachePath(info.hash);
}

std::optional<Bytes> AssetBundleLoader::ReadStored(const Row& info, ErrorType& error) const {
    error = ErrorType::None;
    const std::string path = StoredFilePath(info);
    if (path.empty() || !DownloadAssetFileUtil::ExistsAt(path)) {
        error = ErrorType::NotExistsBundleInCache;
        return std::nullopt;
    }
    auto bytes = DownloadAssetFileUtil::LoadByteAt(path);
    if (!bytes) {
        error = ErrorType::LoadFailedBundle;
        return std::nullopt;
    }
    return std::move(bytes).Value();
}

std::string StreamingAssetsAssetBundleLoader::CreateStreamingPath(const std::string& bundleName) {
    return DownloadAssetFileUtil::PrependStreamingAssetsPath(bundleName);
}

}  // namespace Zelvin::Networking::AssetBundle
