/*
 * Brings asset bundles from a catalogue to loaded data, either by download and cache or straight
 * from local resources. Preparation obtains the catalogue, then fetches and reads the manifest,
 * which answers dependency queries. Loading then goes through the downloader and the loader, and
 * Wrap() puts the resulting container behind a common asset loader. Asynchronous callbacks hold
 * the controller weakly, so it must be owned by a shared_ptr. The factories at the end choose the
 * parts and the controller for each download location.
 */
#include "net/assets/AssetBundleController.h"

#include <exception>
#include <filesystem>

#include "Core/Resources.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/DeviceUtil.h"
#include "app/storage/LocalFile.h"
#include "masterdata/parsers/ParseFailedException.h"
#include "net/assets/DownloadAssetFileUtil.h"

namespace Zelvin::Networking::AssetBundle {

using DownloadAsset::DownloadAssetFileUtil;
using DownloadAsset::DownloadBundleInfo;
using DownloadAsset::DownloadEventHandler;
using DownloadAsset::DTODownloadAsset;

// The downloader may not exist yet, in which case the address is just stored. Once it exists it
// must be told of each change, because it is given the joined root address.
void AssetBundleController::set_baseURL(const std::string& url) {
    _baseURL = url;
    if (downloader) downloader->set_baseURL(downloadRootURL());
}

void AssetBundleController::set_resourceVersion(const std::string& version) {
    _resourceVersion = version;
    if (downloader) downloader->set_baseURL(downloadRootURL());
}

void AssetBundleController::SettingConnectParam(const std::string& url, const std::string& version) {
    // Written directly rather than through set_baseURL(), so the downloader gets one update with
    // both values and never the new address joined to the old version.
    _baseURL = url;
    set_resourceVersion(version);
}

// Joins base, version, platform and download type. With version "7", both "base" and "base/" give
// "base/7/Android/" followed by the type, when PlatformName() has no value. An empty version drops
// its whole segment.
std::string AssetBundleController::downloadRootURL() const {
    std::string root = _baseURL;
    if (!_resourceVersion.empty()) {
        if (!root.empty() && root.back() != '/') root += '/';
        root += _resourceVersion;
    }
    return root + "/" + Util::DeviceUtil::PlatformName().value_or("Android") + "/" + downloadType();
}

std::string AssetBundleController::csvFileName() const {
    // The name depends on the download type but not on the version, so catalogues of different
    // versions share one cache file.
    return Util::CryptoUtil::Sha256(downloadType() + "_assetbundle_list");
}

bool AssetBundleController::IsNeedDownloadCSV() {
    return version->IsNeedDownloadCSV(_resourceVersion);
}

// The file's existence is not enough: its name is the same for every version, so the recorded
// version must match as well. Otherwise an old catalogue would pass for the current one.
bool AssetBundleController::IsLoadCSVFromCache() {
    return version->resourceVersion() == _resourceVersion &&
           DownloadAssetFileUtil::ExistsInCache(csvFileName());
}

// Gets a current catalogue, from cache or by download, and then goes on to `next`. From the cache,
// `next` is the finish callback of a whole Prepare(); after a download it runs right after the
// post-processing.
void AssetBundleController::CatalogueStep(PrepareFinish next, PrepareError onErrorFinish) {
    std::weak_ptr<DownloadAssetController> weak = weak_from_this();
    if (IsLoadCSVFromCache()) {
        try {
            UpdateCSVContainerFromCache(true);
        } catch (const std::exception&) {
            // The bad copy goes, so the next start fetches a fresh one instead of failing again.
            (void)DownloadAssetFileUtil::DeleteCache(csvFileName());
            if (onErrorFinish) onErrorFinish(ErrorType::CSVParseFailed);
            return;
        }
        Prepare(std::move(next), std::move(onErrorFinish));
        return;
    }
    (void)DownloadAssetFileUtil::DeleteCache(csvFileName());
    // Taken once, so the request and the post-processing use the same file name.
    const std::string fileName = csvFileName();
    bundleCSV->DownloadCSV(
        downloadRootURL() + "/" + fileName,
        [weak, fileName, next](const Bytes& bytes) {
            auto alive = std::static_pointer_cast<AssetBundleController>(weak.lock());
            // A controller destroyed during the transfer ends the step silently: neither `next`
            // nor the error callback runs.
            if (!alive) return;
            alive->DownloadCSVPostProcess(alive->_resourceVersion, fileName, bytes);
            if (next) next();
        },
        std::move(onErrorFinish));
}

// Gets the catalogue and then prepares the controller, passing false for the parse flag. The weak
// pointer keeps a late answer from reaching a destroyed controller.
void AssetBundleController::DownloadCSV(PrepareFinish onFinish, PrepareError onErrorFinish) {
    std::weak_ptr<DownloadAssetController> weak = weak_from_this();
    CatalogueStep(
        [weak, onFinish, onErrorFinish] {
            if (auto alive = weak.lock()) alive->Prepare(onFinish, onErrorFinish, false);
        },
        onErrorFinish);
}

// Fills the catalogue container and then loads the manifest. If the recorded catalogue file is in
// the cache it starts at once; if not, the catalogue step runs first.
void AssetBundleController::PrepareController(PrepareFinish onFinish, PrepareError onErrorFinish,
                                              bool isParseCSV) {
    // Captures `this` raw, so the delayed path below must check the weak pointer before calling
    // it.
    auto run = [this, onFinish, onErrorFinish](bool parse) {
        try {
            UpdateCSVContainerFromCache(parse);
        } catch (const DTO::ParseFailedException&) {
            (void)DownloadAssetFileUtil::DeleteCache(version->data().csvFileName);
            if (onErrorFinish) onErrorFinish(ErrorType::CSVParseFailed);
            return;
        } catch (const std::exception&) {
            if (onErrorFinish) onErrorFinish(ErrorType::LoadFailedBundle);
            return;
        }
        LoadManifest(onFinish, onErrorFinish);
    };
    // Looks for the file name held by the version manager, not the one csvFileName() computes.
    if (DownloadAssetFileUtil::ExistsInCache(version->data().csvFileName)) {
        run(isParseCSV);
        return;
    }
    std::weak_ptr<DownloadAssetController> weak = weak_from_this();
    CatalogueStep(
        [weak, run] {
            if (weak.lock()) run(false);
        },
        onErrorFinish);
}

// Finds the manifest through its own catalogue row, so the catalogue must be filled before this
// runs; without the row it reports ManifestNotFind. Preparation succeeds only once the manifest
// has been read.
void AssetBundleController::LoadManifest(PrepareFinish onFinish, PrepareError onErrorFinish) {
    auto row = FindAssetInfo(MANIFEST_NAME);
    if (!row) {
        if (onErrorFinish) onErrorFinish(ErrorType::ManifestNotFind);
        return;
    }
    std::weak_ptr<DownloadAssetController> weak = weak_from_this();
    DownloadEventHandler handler(
        [weak, row = *row, onFinish, onErrorFinish](const DownloadBundleInfo&) {
            auto alive = std::static_pointer_cast<AssetBundleController>(weak.lock());
            if (!alive) return;
            // The post-processing of the downloaded file comes before the read from the cache
            // below. The row was captured by value, so a later catalogue change does not affect
            // it.
            alive->DownloadBundlePostProcess(row);
            try {
                alive->LoadManifestFromCache();
            } catch (const std::exception&) {
                if (onErrorFinish) onErrorFinish(ErrorType::ManifestLoadFailed);
                return;
            }
            if (onFinish) onFinish();
        },
        [weak, onErrorFinish](ErrorType type, const std::string&) {
            // The caller hears of the error even if the controller is gone; clearing the
            // downloader's requests needs it alive and comes second.
            if (onErrorFinish) onErrorFinish(type);
            if (auto alive = weak.lock()) alive->downloader->ClearRequest();
        });
    downloader->DownloadIfNeed(*row, handler);
}

// Opens the manifest bundle, takes the manifest object out and replaces _singleManifest only when
// that worked. On any failure it throws and the previous manifest stays in place.
void AssetBundleController::LoadManifestFromCache() {
    auto row = FindAssetInfo(MANIFEST_NAME);
    auto* bundleLoader = dynamic_cast<AssetBundleLoader*>(loader.get());
    if (!row || !bundleLoader) throw DownloadAsset::LoadAssetException("Load singleManifest Error");
    try {
        ErrorType error = ErrorType::None;
        auto container = std::dynamic_pointer_cast<DownloadAsset::LoadedAssetBundleContainer>(
            bundleLoader->LoadAssetBundle(*row, error));
        // A cached file that does not open as a bundle is deleted before the throw, so a later
        // attempt does not meet the same copy.
        if (!container || !container->bundle) {
            (void)DownloadAssetFileUtil::DeleteCache(row->hash);
            throw DownloadAsset::LoadAssetException("Load singleManifest Error");
        }
        auto manifest = container->bundle->LoadAsset<Engine::AssetBundleManifest>(MANIFEST_ASSET);
        // Before the null check, so the bundle is given up whether or not the manifest was found
        // in it.
        loader->DestroyBundle(row->identify(), false);
        if (!manifest) throw DownloadAsset::LoadAssetException("Load singleManifest Error");
        _singleManifest = std::move(manifest);
    } catch (const DownloadAsset::LoadAssetException&) {
        // Errors raised above pass on unchanged; the next handler adds its prefix to exceptions of
        // other kinds.
        throw;
    } catch (const std::exception& error) {
        throw DownloadAsset::LoadAssetException(std::string("Load singleManifest Error + ") + error.what());
    }
}

// Before the manifest is loaded the answer is an empty list, the same as for a bundle without
// dependencies. A caller who needs to tell them apart must prepare the controller first.
std::vector<std::string> AssetBundleController::FindAllDependencies(const std::string& bundleName) const {
    if (!_singleManifest) return {};
    return _singleManifest->GetAllDependencies(bundleName);
}

// Picks the asset loader by the container's actual type. Raw is tried first; anything else is cast
// to an asset bundle container, and a failed cast passes a null one on.
std::shared_ptr<LoadBundleData> AssetBundleController::Wrap(
    const std::string& bundleName, const std::shared_ptr<DownloadAsset::ILoadedBundleContainer>& container) {
    if (auto raw = std::dynamic_pointer_cast<DownloadAsset::LoadedRawBundleContainer>(container))
        return std::make_shared<LoadBundleData>(
            std::make_shared<DownloadAsset::RawBundleAssetLoader>(bundleName, raw));
    return std::make_shared<LoadBundleData>(std::make_shared<DownloadAsset::AssetBundleAssetLoader>(
        bundleName, std::dynamic_pointer_cast<DownloadAsset::LoadedAssetBundleContainer>(container)));
}

// Builds the download handler that turns a finished transfer into loaded data. The loader reads
// the bundle by name, so a finished download can still end as LoadFailedBundle. If the controller
// is gone, neither callback runs.
DownloadEventHandler AssetBundleController::LoadingHandler(LoadFinish onFinish,
                                                           DownloadErrorEvent onErrorFinish) {
    std::weak_ptr<DownloadAssetController> weak = weak_from_this();
    return DownloadEventHandler(
        [weak, onFinish, onErrorFinish](const DownloadBundleInfo& info) {
            auto alive = std::static_pointer_cast<AssetBundleController>(weak.lock());
            if (!alive) return;
            ErrorType error = ErrorType::None;
            auto container = alive->loader->Load(info.bundleName, error);
            if (!container) {
                // On failure the caller's callback is handled before the shared load error event;
                // on success, below, the shared event comes first.
                alive->OnErrorProcess(onErrorFinish, ErrorType::LoadFailedBundle, info.bundleName);
                alive->eventHandlerContainer.InvokeLoadErrorEvent(ErrorType::LoadFailedBundle,
                                                                  info.bundleName);
                return;
            }
            auto data = alive->Wrap(info.bundleName, container);
            alive->eventHandlerContainer.InvokeLoadSuccessEvent(*data);
            if (onFinish) onFinish(*data);
        },
        [weak, onErrorFinish](ErrorType type, const std::string& text) {
            auto alive = std::static_pointer_cast<AssetBundleController>(weak.lock());
            if (alive) alive->OnErrorProcess(onErrorFinish, type, text);
        });
}

// Downloads through DownloadBundle() and leaves the loading to LoadingHandler().
void AssetBundleController::LoadFromCacheOrDownload(const std::string& bundleName, LoadFinish onFinish,
                                                    DownloadErrorEvent onErrorFinish) {
    DownloadBundle(bundleName, LoadingHandler(std::move(onFinish), std::move(onErrorFinish)));
}

// Takes a ready catalogue row, so no lookup by name is needed here; the null argument means no
// batch callback.
void AssetBundleController::LoadFromCacheOrDownload(const DTODownloadAsset& info, LoadFinish onFinish,
                                                    DownloadErrorEvent onErrorFinish) {
    DownloadBundle(std::vector<DTODownloadAsset>{info},
                   LoadingHandler(std::move(onFinish), std::move(onErrorFinish)), nullptr);
}

// Starts one load per name and gathers the results in a map that the callbacks share, since they
// may finish after this call returns. The error callback goes to each load. With three names and
// one failure the map stops at 2, so onFinish does not run and onErrorFinish reports the failed
// one.
void AssetBundleController::LoadFromCacheOrDownload(
    const std::vector<std::string>& bundleNames,
    std::function<void(const std::map<std::string, LoadBundleData>&)> onFinish,
    DownloadErrorEvent onErrorFinish) {
    auto collected = std::make_shared<std::map<std::string, LoadBundleData>>();
    const std::size_t total = bundleNames.size();
    for (const auto& name : bundleNames) {
        LoadFromCacheOrDownload(
            name,
            [collected, total, onFinish](const LoadBundleData& data) {
                collected->insert_or_assign(data.loader->identify(), data);
                if (collected->size() == total && onFinish) onFinish(*collected);
            },
            onErrorFinish);
    }
}

// Returns a bundle without downloading: an already loaded container first, then a load through its
// catalogue row. A name without a row gives NotFindBundle, while a failed load keeps the loader's
// own error code. Both failures also raise the load error event.
std::shared_ptr<LoadBundleData> AssetBundleController::FindOrLoadBundle(const std::string& bundleName,
                                                                        ErrorType& error) {
    error = ErrorType::None;
    auto container = loader->FindLoadedBundle(bundleName);
    if (!container) {
        auto row = FindAssetInfo(bundleName);
        if (!row) {
            error = ErrorType::NotFindBundle;
            eventHandlerContainer.InvokeLoadErrorEvent(error, bundleName);
            return nullptr;
        }
        container = loader->Load(row->name, error);
        if (!container) {
            eventHandlerContainer.InvokeLoadErrorEvent(error, bundleName);
            return nullptr;
        }
    }
    auto data = Wrap(bundleName, container);
    // Raised for bundles that were already loaded too, so listeners may see the same name more
    // than once.
    eventHandlerContainer.InvokeLoadSuccessEvent(*data);
    return data;
}

// Looks among loaded bundles only and raises no event. The output is overwritten in both cases, so
// on false it is null, not its earlier value.
bool AssetBundleController::TryGetLoadedBundle(const std::string& bundleName,
                                               std::shared_ptr<LoadBundleData>& bundleData) {
    auto container = loader ? loader->FindLoadedBundle(bundleName) : nullptr;
    bundleData = container ? Wrap(bundleName, container) : nullptr;
    return bundleData != nullptr;
}

std::shared_ptr<DownloadAsset::IDownloadAssetDownloader> AssetBundlePartsFactory::CreateDownloader() {
    return std::make_shared<DownloadAsset::AssetBundleDownloader>();
}

std::shared_ptr<DownloadAsset::IDownloadAssetLoader> AssetBundlePartsFactory::CreateLoader() {
    return std::make_shared<AssetBundleLoader>();
}

std::shared_ptr<DownloadAsset::IBundleCSV> AssetBundlePartsFactory::CreateBundleCSV() {
    return std::make_shared<DownloadAsset::AssetBundleCSV>();
}

std::shared_ptr<DownloadAsset::IDownloadAssetVersionManager>
InitialAssetBundlePartsFactory::CreateVersionManager(const std::string& fileName) {
    // The initial and partial factories share downloader, loader and catalogue reader; they differ
    // in the version manager created here.
    return std::make_shared<DownloadAsset::InitialDownloadAssetVersionManager>(fileName);
}

std::shared_ptr<DownloadAsset::IDownloadAssetVersionManager>
PartialAssetBundlePartsFactory::CreateVersionManager(const std::string& fileName) {
    return std::make_shared<DownloadAsset::PartialDownloadAssetVersionManager>(fileName);
}

// Sets up parts that need no remote catalogue. Bundles of an earlier loader are destroyed before
// it is replaced, and the event container starts anew, so handlers must be registered after this
// call.
void LocalAssetBundleController::Initialize() {
    if (loader) loader->DestroyBundleAll(false);
    version = std::make_shared<DownloadAsset::LocalDownloadAssetVersionManager>();
    downloader = std::make_shared<DownloadAsset::LocalDownloadAssetDownloader>();
    loader = std::make_shared<DownloadAsset::LocalDownloadAssetLoader>();
    // There is no catalogue to fetch: DownloadCSV() of this class finishes at once without using
    // it.
    bundleCSV = nullptr;
    eventHandlerContainer = DownloadAsset::DownloadAssetEventHandlerContainer{};
}

// With root "initial", resourcesPath "res" and name "ui/icon" the result is "res/initial/ui/icon",
// or "res/ui/icon" when the type is not appended. An empty resourcesPath drops its segment and
// slash, so no path starts with "/".
std::string LocalAssetBundleController::GetResourcesPath(const std::string& bundleName) const {
    if (isAutoAppendToPathAssetBundleType) {
        return resourcesPath.empty() ? _rootName + "/" + bundleName
                                     : resourcesPath + "/" + _rootName + "/" + bundleName;
    }
    return resourcesPath.empty() ? bundleName : resourcesPath + "/" + bundleName;
}

namespace {

bool IsRawName(const std::string& bundleName) {
    // Matches "raw/" anywhere in the name, not just at its start.
    return bundleName.find("raw/") != std::string::npos;
}

std::string ResourceFolderOf(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension.empty()) return path;
    std::string folder = path;
    // Removes every occurrence of the extension, dot included, not just the last: "a.bin/b.bin"
    // becomes "a/b". The search resumes at the erased position, and each pass shortens the string,
    // so the loop ends.
    for (auto pos = folder.find(extension); pos != std::string::npos; pos = folder.find(extension, pos))
        folder.erase(pos, extension.size());
    return folder;
}

}  // namespace

// Stands in for a catalogue: a bundle exists when its resource folder holds at least one asset.
// The check loads that folder, so it costs more than a table lookup. With LoadType::AssetDatabase
// nothing is ever found.
std::optional<DownloadAsset::DTODownloadAsset> LocalAssetBundleController::FindAssetInfo(
    const std::string& bundleName) const {
    if (loadType == LoadType::AssetDatabase) return std::nullopt;
    if (Engine::Resources::LoadAll(ResourceFolderOf(GetResourcesPath(bundleName))).empty())
        return std::nullopt;
    // Only the name is filled in; the other fields keep their defaults, so callers cannot rely on
    // a hash or size.
    DownloadAsset::DTODownloadAsset row;
    row.name = bundleName;
    return row;
}

// Checks existence first, then chooses the loader by name: raw names get the raw loader, others
// the resource loader. Unlike the base version it raises no load events.
std::shared_ptr<LoadBundleData> LocalAssetBundleController::FindOrLoadBundle(const std::string& bundleName,
                                                                             ErrorType& error) {
    error = ErrorType::None;
    if (!FindAssetInfo(bundleName)) {
        error = ErrorType::NotFindBundle;
        return nullptr;
    }
    if (IsRawName(bundleName))
        return std::make_shared<LoadBundleData>(
            std::make_shared<DownloadAsset::LocalRawBundleAssetLoader>(bundleName, true));
    auto assets = std::make_shared<DownloadAsset::ResourcesAssetBundleAssetLoader>();
    // The loader gets both the bundle name and the resource path, which can differ by the prefixes
    // GetResourcesPath() adds.
    assets->Initialize(bundleName, GetResourcesPath(bundleName));
    return std::make_shared<LoadBundleData>(assets);
}

// Nothing has to be fetched, so the finish callback runs before this returns and the error
// callback is not needed.
void LocalAssetBundleController::DownloadCSV(PrepareFinish onFinish, PrepareError) {
    if (onFinish) onFinish();
}

void LocalAssetBundleController::PrepareController(PrepareFinish onFinish, PrepareError, bool) {
    if (onFinish) onFinish();
}

// Loads at once and calls back before returning. An exception is reported to the error callback
// and then thrown on, so the caller must expect both. A missing bundle is reported as
// LoadFailedBundle, without a throw.
void LocalAssetBundleController::LoadFromCacheOrDownload(const std::string& bundleName, LoadFinish onFinish,
                                                         DownloadErrorEvent onErrorFinish) {
    std::shared_ptr<LoadBundleData> data;
    try {
        data = FindOrLoadBundle(bundleName);
    } catch (const std::exception& failure) {
        if (onErrorFinish) onErrorFinish(ErrorType::LoadFailedBundle, failure.what());
        throw;
    }
    if (!data) {
        if (onErrorFinish) onErrorFinish(ErrorType::LoadFailedBundle, "loader is null");
        return;
    }
    if (onFinish) onFinish(*data);
}

void LocalAssetBundleController::LoadFromCacheOrDownload(
    const std::vector<std::string>& bundleNames,
    std::function<void(const std::map<std::string, LoadBundleData>&)> onFinish,
    DownloadErrorEvent onErrorFinish) {
    // A local map captured by reference is enough, because each load calls back before it returns.
    std::map<std::string, LoadBundleData> collected;
    for (const auto& name : bundleNames) {
        LoadFromCacheOrDownload(
            name,
            [&collected](const LoadBundleData& data) {
                collected.insert_or_assign(data.loader->identify(), data);
            },
            onErrorFinish);
    }
    // Runs with whatever was loaded, unlike the downloading version, which waits for the full
    // count. An empty list gives an empty map; an exception from a load skips this call.
    if (onFinish) onFinish(collected);
}

// Reports each name as finished without a transfer or an existence check, then completes the
// batch. A missing bundle therefore shows up only when it is loaded.
void LocalAssetBundleController::DownloadBundle(const std::vector<std::string>& bundleNames,
                                                const DownloadAsset::DownloadEventHandler& handler,
                                                DownloadAsset::BatchComplete onComplete) {
    for (const auto& name : bundleNames) {
        handler.InvokeFinishEvent(DownloadAsset::DownloadBundleInfo(
            name, IsRawName(name) ? DownloadAsset::BundleType::raw : DownloadAsset::BundleType::assetBundle));
    }
    if (onComplete) onComplete();
}

void LocalAssetBundleController::DownloadBundle(const std::vector<DownloadAsset::DTODownloadAsset>& infos,
                                                const DownloadAsset::DownloadEventHandler& handler,
                                                DownloadAsset::BatchComplete onComplete) {
    // Passes on the row's own hash and bundle type, where the overload by name has to derive the
    // type from the name.
    for (const auto& row : infos)
        handler.InvokeFinishEvent(DownloadAsset::DownloadBundleInfo(row.name, row.hash, row.bundleType));
    if (onComplete) onComplete();
}

std::shared_ptr<DownloadAsset::IDownloadAssetDownloader>
StreamingAssetsAssetBundlePartsFactory::CreateDownloader() {
    // Reads from the files shipped with the app in place of the remote downloader; the initial and
    // partial factories share it and the catalogue reader below.
    return std::make_shared<DownloadAsset::StreamingAssetsAssetBundleDownloader>();
}

std::shared_ptr<DownloadAsset::IBundleCSV> StreamingAssetsAssetBundlePartsFactory::CreateBundleCSV() {
    return std::make_shared<DownloadAsset::StreamingAssetsAssetBundleCSV>();
}

std::shared_ptr<DownloadAsset::IDownloadAssetVersionManager>
InitialStreamingAssetsAssetBundlePartsFactory::CreateVersionManager(const std::string& fileName) {
    return std::make_shared<DownloadAsset::InitialStreamingAssetsDownloadAssetVersionManager>(fileName);
}

std::shared_ptr<DownloadAsset::IDownloadAssetLoader>
InitialStreamingAssetsAssetBundlePartsFactory::CreateLoader() {
    return std::make_shared<StreamingAssetsAssetBundleLoader>();
}

std::shared_ptr<DownloadAsset::IDownloadAssetVersionManager>
PartialStreamingAssetsAssetBundlePartsFactory::CreateVersionManager(const std::string& fileName) {
    return std::make_shared<DownloadAsset::PartialStreamingAssetsDownloadAssetVersionManager>(fileName);
}

std::shared_ptr<DownloadAsset::IDownloadAssetLoader>
PartialStreamingAssetsAssetBundlePartsFactory::CreateLoader() {
    return std::make_shared<StreamingAssetsAssetBundleLoader>();
}

// An unknown bundle has an empty path and counts as absent without touching the file system.
bool StreamingAssetsAssetBundleController::IsExistInStorage(const std::string& bundleName) {
    const std::string path = CreateStreamingPath(bundleName);
    return !path.empty() && Storage::LocalFile::IsExistsFile(path);
}

std::string StreamingAssetsAssetBundleController::CreateStreamingPath(const std::string& bundleName) const {
    auto row = FindAssetInfo(bundleName);
    // The file is located by its hash, so the catalogue must be loaded before a path can be built.
    return row ? DownloadAssetFileUtil::PrependStreamingAssetsPath(*this, row->hash) : std::string();
}

// Creates the controller for the initial bundles at the given location. The shared_ptr matters:
// without such an owner weak_from_this() would be empty and the callbacks would do nothing. An
// unhandled location gives null, which the caller must check.
std::shared_ptr<AssetBundleController> AssetBundleControllerFactory::CreateInitialController(
    DownloadLocation location) {
    if (location == DownloadLocation::Remote) return std::make_shared<InitialAssetBundleController>();
    if (location == DownloadLocation::StreamingAsset)
        return std::make_shared<InitialStreamingAssetsAssetBundleController>();
    if (location == DownloadLocation::Local) return std::make_shared<LocalAssetBundleController>("initial");
    return nullptr;
}

// Same choice for the partial bundles; the local controller is one class for both kinds, told
// apart by the root name it is given.
std::shared_ptr<AssetBundleController> AssetBundleControllerFactory::CreatePartialController(
    DownloadLocation location) {
    if (location == DownloadLocation::Remote) return std::make_shared<PartialAssetBundleController>();
    if (location == DownloadLocation::StreamingAsset)
        return std::make_shared<PartialStreamingAssetsAssetBundleController>();
    if (location == DownloadLocation::Local) return std::make_shared<LocalAssetBundleController>("partial");
    return nullptr;
}

}  // namespace Zelvin::Networking::AssetBundle
