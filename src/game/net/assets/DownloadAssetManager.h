#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/assets/AssetBundleManager.h"

namespace Zelvin::Game {

// The one door through which the game reaches bundles: holds one asset bundle manager and
// forwards to it. Every Initialize replaces the manager, its controllers and their observers.
class DownloadAssetManager : public Util::Singleton<DownloadAssetManager> {
public:
    using AssetBundleManager = Networking::AssetBundle::AssetBundleManager;
    using AssetBundleController = Networking::AssetBundle::AssetBundleController;
    using DownloadLocation = Networking::AssetBundle::DownloadLocation;
    using ErrorType = Networking::DownloadAsset::ErrorType;
    using LoadBundleData = Networking::DownloadAsset::LoadBundleData;
    using DownloadBundleInfo = Networking::DownloadAsset::DownloadBundleInfo;
    using DTODownloadAsset = Networking::DownloadAsset::DTODownloadAsset;
    using ErrorText = AssetBundleManager::ErrorText;
    using TextError = std::function<void(const std::string& text)>;
    using LoadFinish = std::function<void(const LoadBundleData& data)>;
    using LoadMapFinish = std::function<void(const std::map<std::string, LoadBundleData>&)>;

    static std::shared_ptr<AssetBundleController> initial() {
        return Instance()._assetBundleManager->initial;
    }
    static std::shared_ptr<AssetBundleController> partial() {
        return Instance()._assetBundleManager->partial;
    }
    static AssetBundleManager& assetBundleManager() { return *Instance()._assetBundleManager; }

    void Initialize() { Initialize(DownloadLocation::Remote, DownloadLocation::Remote); }
    void Initialize(DownloadLocation location) { Initialize(location, location); }
    void Initialize(DownloadLocation initialLocation, DownloadLocation partialLocation);

    void set_timeout(float seconds) { _assetBundleManager->set_timeout(seconds); }
    void SettingConnectParam(const std::string& baseURL, const std::string& version) {
        _assetBundleManager->SettingConnectParam(baseURL, version);
    }
    [[nodiscard]] bool IsReady() const { return _assetBundleManager->IsReady(); }
    void Retry() { _assetBundleManager->Retry(); }
    void DownloadCSV(std::function<void()> onFinish, std::function<void(ErrorType)> onError) {
        _assetBundleManager->DownloadCSV(std::move(onFinish), std::move(onError));
    }
    void Prepare(std::function<void()> onFinish, std::function<void(ErrorType)> onError) {
        _assetBundleManager->Prepare(std::move(onFinish), std::move(onError));
    }

    void DownloadBundle(const std::string& name, Networking::DownloadAsset::DownloadFinishEvent onFinish,
                        ErrorText onErrorFinish) {
        _assetBundleManager->DownloadBundle(name, std::move(onFinish), std::move(onErrorFinish));
    }
    void DownloadBundle(const std::vector<std::string>& names,
                        std::function<void(const std::map<std::string, DownloadBundleInfo>&)> onFinish,
                        ErrorText onErrorFinish) {
        _assetBundleManager->DownloadBundle(names, std::move(onFinish), std::move(onErrorFinish));
    }
    void LoadFromCacheOrDownload(const std::string& name, LoadFinish onFinish, ErrorText onErrorFinish) {
        _assetBundleManager->LoadFromCacheOrDownload(name, std::move(onFinish), std::move(onErrorFinish));
    }
    void LoadFromCacheOrDownload(const std::vector<std::string>& names, LoadMapFinish onFinish,
                                 ErrorText onErrorFinish) {
        _assetBundleManager->LoadFromCacheOrDownload(names, std::move(onFinish), std::move(onErrorFinish));
    }
    // The forms the features use: the error reduced to its text.
    void LoadFromCacheOrDownload(const std::string& name, LoadFinish onFinish, TextError onErrorFinish) {
        LoadFromCacheOrDownload(name, std::move(onFinish), TextOnly(std::move(onErrorFinish)));
    }
    void LoadFromCacheOrDownload(const std::vector<std::string>& names, LoadMapFinish onFinish,
                                 TextError onErrorFinish) {
        LoadFromCacheOrDownload(names, std::move(onFinish), TextOnly(std::move(onErrorFinish)));
    }
    void FindOrLoadBundle(const std::string& name, LoadFinish onFinish, ErrorText onError) {
        _assetBundleManager->FindOrLoadBundle(name, std::move(onFinish), std::move(onError));
    }
    std::shared_ptr<LoadBundleData> FindOrLoadBundle(const std::string& name) {
        return _assetBundleManager->FindOrLoadBundle(name);
    }
    bool TryGetLoadedBundle(const std::string& name, std::shared_ptr<LoadBundleData>& data) {
        return _assetBundleManager->TryGetLoadedBundle(name, data);
    }

    std::optional<DTODownloadAsset> FindDownloadAssetInfo(const std::string& name) const {
        return _assetBundleManager->FindDownloadAssetInfo(name);
    }
    bool IsExistInStorage(const std::string& name) { return _assetBundleManager->IsExistInStorage(name); }
    bool IsExistInStorageFindFromSaveData(const std::string& name) {
        return _assetBundleManager->IsExistInStorageFindFromSaveData(name);
    }
    std::string FetchHashFromSaveData(const std::string& name) {
        return _assetBundleManager->FetchHashFromSaveData(name);
    }
    std::string GetStoragePath(const std::string& name) const {
        return _assetBundleManager->GetStoragePath(name);
    }
    std::string GetRemotePath(const std::string& name) const {
        return _assetBundleManager->GetRemotePath(name);
    }
    void DestroyLoadedBundle(const std::string& name, bool isForce) {
        _assetBundleManager->DestroyLoadedBundle(name, isForce);
    }
    void DestroyLoadedBundleAll(bool isForce) { _assetBundleManager->DestroyLoadedBundleAll(isForce); }
    void AutoRelease(bool isForce) { _assetBundleManager->AutoRelease(isForce); }
    void DestorySaveData() { _assetBundleManager->DestorySaveData(); }
    void DestoryCache() { _assetBundleManager->DestoryCache(); }
    bool IsNeedDownloadCSV() { return _assetBundleManager->IsNeedDownloadCSV(); }
    bool IsExistInitialDownloadAsset() { return _assetBundleManager->IsExistInitialDownloadAsset(); }
    bool IsExistInitialDownloadAssetFromLocal() {
        return _assetBundleManager->IsExistInitialDownloadAssetFromLocal();
    }
    int CalcNeedDownloadCSVQuantity(const std::string& version) {
        return _assetBundleManager->CalcNeedDownloadCSVQuantity(version);
    }
    bool IsDownloading() const { return _assetBundleManager->IsDownloading(); }
    int DownloadRequestQuantity() const { return _assetBundleManager->DownloadRequestQuantity(); }
    void ClearDownloadRequest() { _assetBundleManager->ClearDownloadRequest(); }
    void SetDontAutoReleaseFlagWithDependency(const std::string& bundleName, bool isAutoRelese) {
        _assetBundleManager->SetDontAutoReleaseFlagWithDependency(bundleName, isAutoRelese);
    }

private:
    friend class Util::Singleton<DownloadAssetManager>;
    DownloadAssetManager() { Initialize(DownloadLocation::Remote, DownloadLocation::Remote); }

    static ErrorText TextOnly(TextError onErrorFinish) {
        return [onErrorFinish = std::move(onErrorFinish)](ErrorType, const std::string& text) {
            if (onErrorFinish) onErrorFinish(text);
        };
    }

    std::shared_ptr<AssetBundleManager> _assetBundleManager;
};

inline void DownloadAssetManager::Initialize(DownloadLocation initialLocation,
                                             DownloadLocation partialLocation) {
    // The old manager's loaded bundles are released (not forced) before the new one is built.
    if (_assetBundleManager) _assetBundleManager->DestroyLoadedBundleAll(false);
    _assetBundleManager = std::make_shared<AssetBundleManager>();
    _assetBundleManager->Initialize(initialLocation, partialLocation);
}

}  // namespace Zelvin::Game
