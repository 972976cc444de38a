#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/assets/AssetBundleController.h"
#include "net/assets/DependenciesResolver.h"

namespace Zelvin::Networking::AssetBundle {

using DownloadAsset::DownloadBundleInfo;
using DownloadAsset::DTODownloadAsset;

// Owns the two catalogue controllers and runs every whole-system operation over them: both
// catalogues in turn, lookups initial first, dependencies under the catalogue rules. Shared:
// the callbacks it hands out hold it weakly.
class AssetBundleManager : public std::enable_shared_from_this<AssetBundleManager> {
public:
    using ErrorText = std::function<void(ErrorType error, const std::string& text)>;

    std::shared_ptr<AssetBundleController> initial;
    std::shared_ptr<AssetBundleController> partial;

    [[nodiscard]] DownloadLocation initialLocation() const { return _controllerFactory.initialLocation; }
    [[nodiscard]] DownloadLocation partialLocation() const { return _controllerFactory.partialLocation; }

    void Initialize() { Initialize(DownloadLocation::Remote, DownloadLocation::Remote); }
    void Initialize(DownloadLocation location) { Initialize(location, location); }
    void Initialize(DownloadLocation initialLocation, DownloadLocation partialLocation);
    void set_timeout(float seconds);
    void SettingConnectParam(const std::string& baseURL, const std::string& version);
    [[nodiscard]] bool IsReady() const;
    void Retry();

    // Both catalogues in turn; an error of the first does not stop the second, the last code wins.
    void DownloadCSV(PrepareFinish onFinish, PrepareError onError);
    void Prepare(PrepareFinish onFinish, PrepareError onError);
    bool IsNeedDownloadCSV();
    int CalcNeedDownloadCSVQuantity(const std::string& version);
    // False until the initial catalogue is prepared (there is no list before that).
    bool IsExistInitialDownloadAsset();
    bool IsExistInitialDownloadAssetFromLocal();

    void DownloadBundle(const std::string& name, DownloadFinishEvent onFinish, ErrorText onErrorFinish);
    void DownloadBundle(const std::vector<std::string>& names,
                        std::function<void(const std::map<std::string, DownloadBundleInfo>&)> onFinish,
                        ErrorText onErrorFinish);
    void LoadFromCacheOrDownload(const std::string& name, LoadFinishEvent onFinish, ErrorText onError);
    void LoadFromCacheOrDownload(const std::vector<std::string>& names,
                                 std::function<void(const std::map<std::string, LoadBundleData>&)> onFinish,
                                 ErrorText onErrorFinish);
    void FindOrLoadBundle(const std::string& name, LoadFinishEvent onFinish, ErrorText onError);
    std::shared_ptr<LoadBundleData> FindOrLoadBundle(const std::string& name);
    bool TryGetLoadedBundle(const std::string& name, std::shared_ptr<LoadBundleData>& bundleData);
    void SetDontAutoReleaseFlagWithDependency(const std::string& bundleName, bool isAutoRelese);

    std::optional<DTODownloadAsset> FindDownloadAssetInfo(const std::string& name) const;
    bool IsExistInStorage(const std::string& name);
    bool IsExistInStorageFindFromSaveData(const std::string& name);
    std::string FetchHashFromSaveData(const std::string& name);
    // Empty for a name in no catalogue.
    std::string GetStoragePath(const std::string& name) const;
    std::string GetRemotePath(const std::string& name) const;
    bool IsDownloading() const;
    int DownloadRequestQuantity() const;

    void DestroyLoadedBundleAll(bool isForce);
    void DestroyLoadedBundle(const std::string& name, bool isForce);
    void AutoRelease(bool isForce);
    void DestorySaveData();
    void ClearDownloadRequest();
    // Loaded bundles released, open engine bundles unloaded, the cache folder deleted; the
    // version save data stays.
    void DestoryCache();

private:
    using Step = std::function<void(AssetBundleController&, PrepareFinish, PrepareError)>;
    void RunInTurn(Step step, PrepareFinish onFinish, PrepareError onError);
    void RaiseDownloadError(ErrorType error, const std::string& text) const;
    void RaiseLoadError(ErrorType error, const std::string& name) const;
    std::shared_ptr<AssetBundleController> Owner(const std::string& name) const;

    std::vector<std::shared_ptr<AssetBundleController>> _controllers;
    std::shared_ptr<DependenciesResolver> _resolver;
    AssetBundleControllerFactory _controllerFactory;
};

}  // namespace Zelvin::Networking::AssetBundle
