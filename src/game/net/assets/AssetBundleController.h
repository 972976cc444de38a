/*
 * Declares the controllers that each manage one bundle catalogue, in three families: fetched from
 * a server, read from the application package, or served from built-in resources. A controller is
 * given its address and version, prepares its catalogue and manifest, and then answers load and
 * dependency requests. For the first two families a parts factory supplies the downloader, loader,
 * version manager and catalogue object, so most of the difference between them lies in what
 * CreateFactory returns. Each family but the built-in one has an initial and a partial variant,
 * told apart by type string and save data name. AssetBundleControllerFactory picks the concrete
 * class from a DownloadLocation.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/AssetBundleManifest.h"
#include "net/assets/DownloadAssetController.h"

namespace Zelvin::Networking::DownloadAsset {

// The manifest bundle could not be loaded.
class LoadAssetException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Zelvin::Networking::DownloadAsset

namespace Zelvin::Networking::AssetBundle {

using DownloadAsset::DownloadErrorEvent;
using DownloadAsset::ErrorType;
using DownloadAsset::LoadBundleData;
using DownloadAsset::LoadFinish;
using DownloadAsset::PrepareError;
using DownloadAsset::PrepareFinish;

// A controller of engine asset bundles: builds the catalogue's addresses, fetches or reuses the
// catalogue, loads its manifest and answers dependency queries from it.
class AssetBundleController : public DownloadAsset::DownloadAssetController {
public:
    // manifestName() returns this one value for both catalogues, so the manifest bundle's name
    // alone does not tell which catalogue it belongs to.
    static constexpr const char* MANIFEST_NAME = "root";
    static constexpr const char* MANIFEST_ASSET = "assetbundlemanifest";

    // Catalogue controllers return "initial" or "partial"; the built-in resource controller
    // returns an empty string, as it has no catalogue file to tell apart.
    [[nodiscard]] virtual std::string downloadType() const = 0;
    [[nodiscard]] std::string baseURL() const override { return _baseURL; }
    // SetBaseURL forwards to this virtual setter, so the empty override in
    // LocalAssetBundleController also turns that entry point into a no-op.
    void set_baseURL(const std::string& url) override;
    [[nodiscard]] std::string resourceVersion() const { return _resourceVersion; }
    void set_resourceVersion(const std::string& version);
    void SetBaseURL(const std::string& url) { set_baseURL(url); }
    void SetResourceVersion(const std::string& version) { set_resourceVersion(version); }
    void SettingConnectParam(const std::string& url, const std::string& version);
    [[nodiscard]] std::string downloadRootURL() const;
    [[nodiscard]] std::string csvFileName() const;
    [[nodiscard]] std::string manifestName() const { return MANIFEST_NAME; }

    // This and IsLoadCSVFromCache are virtual so that a subclass can fix the choice between a
    // fetched and a cached catalogue: package controllers answer true here and false there, and
    // the built-in one answers false to both.
    virtual bool IsNeedDownloadCSV();
    virtual bool IsLoadCSVFromCache();
    // AssetBundleManager runs this on one controller at a time and starts the next from whichever
    // callback fires. An implementation that calls neither of them stalls the whole chain.
    void DownloadCSV(PrepareFinish onFinish, PrepareError onErrorFinish) override;

    void LoadFromCacheOrDownload(const std::string& bundleName, LoadFinish onFinish,
                                 DownloadErrorEvent onErrorFinish) override;
    // By catalogue row: the row is brought without a lookup by name.
    virtual void LoadFromCacheOrDownload(const DownloadAsset::DTODownloadAsset& info, LoadFinish onFinish,
                                         DownloadErrorEvent onErrorFinish);
    // The result map is keyed by bundle name, so a name listed twice can still have just one
    // entry.
    virtual void LoadFromCacheOrDownload(
        const std::vector<std::string>& bundleNames,
        std::function<void(const std::map<std::string, LoadBundleData>&)> onFinish,
        DownloadErrorEvent onErrorFinish);
    std::shared_ptr<LoadBundleData> FindOrLoadBundle(const std::string& bundleName,
                                                     ErrorType& error) override;
    // Drops the error code; use the two-argument form when the cause of a failure matters. A
    // subclass that overrides only that form hides this one unless it repeats it with a
    // using-declaration, as LocalAssetBundleController does.
    std::shared_ptr<LoadBundleData> FindOrLoadBundle(const std::string& bundleName) {
        ErrorType error = ErrorType::None;
        return FindOrLoadBundle(bundleName, error);
    }
    bool TryGetLoadedBundle(const std::string& bundleName, std::shared_ptr<LoadBundleData>& bundleData);
    // Being const, this cannot set _singleManifest itself, so the manifest has to be loaded by an
    // earlier step. HasManifest() tells whether one is held.
    [[nodiscard]] virtual std::vector<std::string> FindAllDependencies(const std::string& bundleName) const;
    [[nodiscard]] bool HasManifest() const { return _singleManifest != nullptr; }

protected:
    void PrepareController(PrepareFinish onFinish, PrepareError onErrorFinish, bool isParseCSV) override;
    // Reuses the cached catalogue or fetches a new one, then runs `next`.
    void CatalogueStep(PrepareFinish next, PrepareError onErrorFinish);
    void LoadManifest(PrepareFinish onFinish, PrepareError onErrorFinish);
    void LoadManifestFromCache();
    // Loads the bundle once its download finishes; failures go through the error path.
    DownloadAsset::DownloadEventHandler LoadingHandler(LoadFinish onFinish, DownloadErrorEvent onErrorFinish);
    std::shared_ptr<LoadBundleData> Wrap(
        const std::string& bundleName,
        const std::shared_ptr<DownloadAsset::ILoadedBundleContainer>& container);

    // Null means that no manifest is held, which is exactly what HasManifest() tests.
    std::shared_ptr<Engine::AssetBundleManifest> _singleManifest;
    std::string _resourceVersion;
    // LocalAssetBundleController overrides both the getter and the setter, so baseURL() gives an
    // empty string there whatever this field holds.
    std::string _baseURL;
};

// Holds the parts that both server catalogues have in common. CreateVersionManager is left to the
// two subclasses, because it is the one part made differently for the initial and the partial
// catalogue.
class AssetBundlePartsFactory : public DownloadAsset::IDownloadAssetPartsFactory {
public:
    std::shared_ptr<DownloadAsset::IDownloadAssetDownloader> CreateDownloader() override;
    std::shared_ptr<DownloadAsset::IDownloadAssetLoader> CreateLoader() override;
    std::shared_ptr<DownloadAsset::IBundleCSV> CreateBundleCSV() override;
};

// Completes the common parts with the version manager of the initial catalogue.
class InitialAssetBundlePartsFactory : public AssetBundlePartsFactory {
public:
    std::shared_ptr<DownloadAsset::IDownloadAssetVersionManager> CreateVersionManager(
        const std::string& fileName) override;
};

// Completes the common parts with the version manager of the partial catalogue.
class PartialAssetBundlePartsFactory : public AssetBundlePartsFactory {
public:
    std::shared_ptr<DownloadAsset::IDownloadAssetVersionManager> CreateVersionManager(
        const std::string& fileName) override;
};

// Supplies just what sets the initial catalogue apart: its type string, its save data name and its
// parts factory. All other behaviour is inherited from AssetBundleController.
class InitialAssetBundleController : public AssetBundleController {
public:
    [[nodiscard]] std::string downloadType() const override { return "initial"; }
    // InitialStreamingAssetsAssetBundleController returns the same string, so both sources of this
    // catalogue share one save data name. Change the two together.
    [[nodiscard]] std::string saveDataFileName() const override { return "InitialAssetBundleSaveData"; }

protected:
    std::unique_ptr<DownloadAsset::IDownloadAssetPartsFactory> CreateFactory() override {
        return std::make_unique<InitialAssetBundlePartsFactory>();
    }
};

// The partial counterpart of InitialAssetBundleController, differing in the same three overrides.
class PartialAssetBundleController : public AssetBundleController {
public:
    [[nodiscard]] std::string downloadType() const override { return "partial"; }
    // Has to differ from the initial catalogue's name, because the manager keeps both controllers
    // side by side and they would otherwise use one save data name.
    [[nodiscard]] std::string saveDataFileName() const override { return "PartialBundleSaveData"; }

protected:
    std::unique_ptr<DownloadAsset::IDownloadAssetPartsFactory> CreateFactory() override {
        return std::make_unique<PartialAssetBundlePartsFactory>();
    }
};

// Makes the downloader and catalogue of a catalogue shipped inside the application package.
class StreamingAssetsAssetBundlePartsFactory : public DownloadAsset::IDownloadAssetPartsFactory {
public:
    std::shared_ptr<DownloadAsset::IDownloadAssetDownloader> CreateDownloader() override;
    std::shared_ptr<DownloadAsset::IBundleCSV> CreateBundleCSV() override;
};

// Here the loader is chosen per catalogue along with the version manager, whereas the two server
// factories inherit a common CreateLoader.
class InitialStreamingAssetsAssetBundlePartsFactory : public StreamingAssetsAssetBundlePartsFactory {
public:
    std::shared_ptr<DownloadAsset::IDownloadAssetVersionManager> CreateVersionManager(
        const std::string& fileName) override;
    std::shared_ptr<DownloadAsset::IDownloadAssetLoader> CreateLoader() override;
};

class PartialStreamingAssetsAssetBundlePartsFactory : public StreamingAssetsAssetBundlePartsFactory {
public:
    std::shared_ptr<DownloadAsset::IDownloadAssetVersionManager> CreateVersionManager(
        const std::string& fileName) override;
    std::shared_ptr<DownloadAsset::IDownloadAssetLoader> CreateLoader() override;
};

// Catalogue and bundles read from the application package: the catalogue is read anew at
// every preparation, and a bundle is stored when its package file is there.
class StreamingAssetsAssetBundleController : public AssetBundleController {
public:
    // As a result AssetBundleManager::IsNeedDownloadCSV is true whenever a package controller is
    // in use, so that answer does not by itself mean that a network transfer is due.
    bool IsNeedDownloadCSV() override { return true; }
    bool IsLoadCSVFromCache() override { return false; }
    bool IsExistInStorage(const std::string& bundleName) override;
    // The package path of the bundle's file; empty for a name not in the catalogue.
    [[nodiscard]] std::string CreateStreamingPath(const std::string& bundleName) const;
};

// Stands in for InitialAssetBundleController when the catalogue ships in the package: the type
// string and save data name are the same, and the parts factory differs.
class InitialStreamingAssetsAssetBundleController : public StreamingAssetsAssetBundleController {
public:
    [[nodiscard]] std::string downloadType() const override { return "initial"; }
    [[nodiscard]] std::string saveDataFileName() const override { return "InitialAssetBundleSaveData"; }

protected:
    std::unique_ptr<DownloadAsset::IDownloadAssetPartsFactory> CreateFactory() override {
        return std::make_unique<InitialStreamingAssetsAssetBundlePartsFactory>();
    }
};

// Stands in for PartialAssetBundleController in the same way, keeping its type string and save
// data name.
class PartialStreamingAssetsAssetBundleController : public StreamingAssetsAssetBundleController {
public:
    [[nodiscard]] std::string downloadType() const override { return "partial"; }
    [[nodiscard]] std::string saveDataFileName() const override { return "PartialBundleSaveData"; }

protected:
    std::unique_ptr<DownloadAsset::IDownloadAssetPartsFactory> CreateFactory() override {
        return std::make_unique<PartialStreamingAssetsAssetBundlePartsFactory>();
    }
};

// Serves a catalogue from the project's built-in resources: nothing is downloaded, there is no
// catalogue file, and every bundle name is looked up as a resource path.
class LocalAssetBundleController : public AssetBundleController {
public:
    enum class LoadType { AssetDatabase = 0, Resources = 1 };

    explicit LocalAssetBundleController(std::string rootName) : _rootName(std::move(rootName)) {}

    // A plain public setting, like the two fields below: changing it does not reload bundles that
    // were loaded before.
    LoadType loadType = LoadType::Resources;
    std::string resourcesPath;
    bool isAutoAppendToPathAssetBundleType = true;

    // The address, timeout and save name accessors from here on are stubs: getters return empty or
    // zero and setters discard their argument. The manager can therefore configure every
    // controller alike without asking which kind it holds.
    [[nodiscard]] std::string downloadType() const override { return {}; }
    [[nodiscard]] std::string saveDataFileName() const override { return {}; }
    [[nodiscard]] const std::string& rootName() const { return _rootName; }
    [[nodiscard]] std::string baseURL() const override { return {}; }
    void set_baseURL(const std::string&) override {}
    [[nodiscard]] float timeout() const override { return 0.0f; }
    void set_timeout(float) override {}

    void Initialize() override;
    [[nodiscard]] std::string GetResourcesPath(const std::string& bundleName) const;
    [[nodiscard]] std::optional<DownloadAsset::DTODownloadAsset> FindAssetInfo(
        const std::string& bundleName) const override;
    // There is no separate storage to look in, so a bundle counts as stored exactly when a row can
    // be found for its name.
    bool IsExistInStorage(const std::string& bundleName) override {
        return FindAssetInfo(bundleName).has_value();
    }
    std::shared_ptr<LoadBundleData> FindOrLoadBundle(const std::string& bundleName,
                                                     ErrorType& error) override;
    using AssetBundleController::FindOrLoadBundle;

    void DownloadCSV(PrepareFinish onFinish, PrepareError onErrorFinish) override;
    void LoadFromCacheOrDownload(const std::string& bundleName, LoadFinish onFinish,
                                 DownloadErrorEvent onErrorFinish) override;
    void LoadFromCacheOrDownload(const std::vector<std::string>& bundleNames,
                                 std::function<void(const std::map<std::string, LoadBundleData>&)> onFinish,
                                 DownloadErrorEvent onErrorFinish) override;
    // The row form loads by the row's name.
    void LoadFromCacheOrDownload(const DownloadAsset::DTODownloadAsset& info, LoadFinish onFinish,
                                 DownloadErrorEvent onErrorFinish) override {
        // Nothing but the name is read from the row, so its hash has no effect on what is loaded.
        LoadFromCacheOrDownload(info.name, std::move(onFinish), std::move(onErrorFinish));
    }
    void DownloadBundle(const std::vector<std::string>& bundleNames,
                        const DownloadAsset::DownloadEventHandler& handler,
                        DownloadAsset::BatchComplete onComplete) override;
    void DownloadBundle(const std::vector<DownloadAsset::DTODownloadAsset>& infos,
                        const DownloadAsset::DownloadEventHandler& handler,
                        DownloadAsset::BatchComplete onComplete) override;
    using AssetBundleController::DownloadBundle;
    // Returns a present, default-built value instead of nullopt, so a caller that tests the
    // optional gets an answer. AssetBundleManager::IsExistInitialDownloadAsset tests the file list
    // as well for this reason.
    std::optional<DownloadAssetInfo> CreateNeededDownloadAssetInfo() override { return DownloadAssetInfo{}; }
    // With no dependencies reported, a caller that walks them, such as
    // SetDontAutoReleaseFlagWithDependency, is left with the bundle itself.
    [[nodiscard]] std::vector<std::string> FindAllDependencies(const std::string&) const override {
        return {};
    }
    bool IsNeedDownloadCSV() override { return false; }
    bool IsLoadCSVFromCache() override { return false; }
    // The manager calls Retry, AutoRelease and DestorySaveData on every controller in its list, so
    // the empty bodies let this class take part without effect.
    void Retry() override {}
    void AutoRelease(bool) override {}
    void DestorySaveData() override {}

protected:
    // No parts factory exists for this controller, so code that calls CreateFactory has to allow
    // for an empty pointer.
    std::unique_ptr<DownloadAsset::IDownloadAssetPartsFactory> CreateFactory() override { return nullptr; }
    void PrepareController(PrepareFinish onFinish, PrepareError onErrorFinish, bool isParseCSV) override;

private:
    std::string _rootName;
};

// Picks the controller class of each catalogue from its location.
class AssetBundleControllerFactory {
public:
    // Remote is only the starting value: AssetBundleManager::Initialize sets both locations before
    // it creates its controllers.
    DownloadLocation initialLocation = DownloadLocation::Remote;
    DownloadLocation partialLocation = DownloadLocation::Remote;

    void SetLocation(DownloadLocation location) { initialLocation = partialLocation = location; }
    void SetLocation(DownloadLocation initial, DownloadLocation partial) {
        initialLocation = initial;
        partialLocation = partial;
    }
    void SetInitialLocation(DownloadLocation location) { initialLocation = location; }
    void SetPartialLocation(DownloadLocation location) { partialLocation = location; }
    // Reads the stored location at the time of the call, so a later SetLocation affects the next
    // controller made and not those already handed out.
    std::shared_ptr<AssetBundleController> CreateInitialController() const {
        return CreateInitialController(initialLocation);
    }
    std::shared_ptr<AssetBundleController> CreatePartialController() const {
        return CreatePartialController(partialLocation);
    }
    // None for a location without a controller class here.
    static std::shared_ptr<AssetBundleController> CreateInitialController(DownloadLocation location);
    static std::shared_ptr<AssetBundleController> CreatePartialController(DownloadLocation location);
};

}  // namespace Zelvin::Networking::AssetBundle
