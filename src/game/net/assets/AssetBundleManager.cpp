/*
 * Puts the initial and partial catalogue controllers behind one interface: settings and release
 * calls are repeated on each controller, lookups by name stop at the first match, and downloads
 * and loads go through a common dependency resolver. Initialize must run first, since it creates
 * the controllers and the resolver that requests dereference. DownloadBundle and
 * LoadFromCacheOrDownload begin with Prepare, which walks the controllers in turn, or answers at
 * once when all are ready. FindOrLoadBundle goes to the resolver without that step.
 */
#include "net/assets/AssetBundleManager.h"

#include <algorithm>
#include <set>

#include "Assets/AssetBundle.h"
#include "app/storage/LocalFile.h"
#include "net/assets/DownloadAssetFileUtil.h"

namespace Zelvin::Networking::AssetBundle {
namespace {

using DownloadAsset::DownloadAssetFileUtil;

// Keeps the first occurrence of each name in its original order; the set serves only as the
// membership test. For example, {b, a, b} becomes {b, a}.
std::vector<std::string> Distinct(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& name : names)
        if (seen.insert(name).second) out.push_back(name);
    return out;
}

// Runs `single` for every distinct name; `onFinish` once each has answered.
template <class Value, class Single>
void ForEachDistinct(const std::vector<std::string>& names,
                     std::function<void(const std::map<std::string, Value>&)> onFinish, Single single) {
    // The total must equal the number of keys the map can reach. If {a, a} were counted as 2, the
    // map would stop at size 1 and onFinish would not run.
    auto distinct = Distinct(names);
    // Shared by all the callbacks, because an answer may arrive after this function has returned.
    auto collected = std::make_shared<std::map<std::string, Value>>();
    const std::size_t total = distinct.size();
    for (const auto& name : distinct) {
        single(name, [collected, total, onFinish, name](const Value& value) {
            // A name that answers again replaces its entry, so the map size stays the number of
            // distinct names answered.
            collected->insert_or_assign(name, value);
            if (collected->size() == total && onFinish) onFinish(*collected);
        });
    }
}

}  // namespace

void AssetBundleManager::Initialize(DownloadLocation initialLocation, DownloadLocation partialLocation) {
    // Has to come before the list is cleared below, because the outgoing controllers are reached
    // through it. With an empty list it does nothing.
    DestroyLoadedBundleAll(false);
    _controllerFactory.SetLocation(initialLocation, partialLocation);
    initial = _controllerFactory.CreateInitialController();
    partial = _controllerFactory.CreatePartialController();
    _controllers.clear();
    // The factory may return null for a location, so only real controllers enter the list and the
    // loops over it need no null test. The order matters too: lookups by name ask the initial
    // catalogue before the partial one.
    for (const auto& controller : {initial, partial})
        if (controller) _controllers.push_back(controller);
    // The resolver is handed its controllers at construction, so a new pair needs a new resolver.
    _resolver = std::make_shared<DependenciesResolver>(initial, partial);
    for (const auto& controller : _controllers)
        controller->Initialize();
}

// Reaches only the controllers that exist now. The value is not kept here, so it must be set again
// after Initialize makes new ones.
void AssetBundleManager::set_timeout(float seconds) {
    for (const auto& controller : _controllers)
        controller->set_timeout(seconds);
}

// Both catalogues get the same address and version. As with the timeout, nothing is remembered for
// controllers made later.
void AssetBundleManager::SettingConnectParam(const std::string& baseURL, const std::string& version) {
    for (const auto& controller : _controllers)
        controller->SettingConnectParam(baseURL, version);
}

// all_of is true for an empty range, so the emptiness test keeps a manager without controllers
// from counting as ready.
bool AssetBundleManager::IsReady() const {
    return !_controllers.empty() &&
           std::all_of(_controllers.begin(), _controllers.end(), [](const auto& c) { return c->isReady(); });
}

void AssetBundleManager::Retry() {
    for (const auto& controller : _controllers)
        controller->Retry();
}

// Runs step on one controller after another, starting each from the answer of the one before. A
// failure does not stop the walk: the error is kept, the remaining controllers still get their
// turn, and onError is called at the end in place of onFinish.
void AssetBundleManager::RunInTurn(Step step, PrepareFinish onFinish, PrepareError onError) {
    struct Run {
        // A copy of the list, so that Initialize can replace the controllers while a walk is
        // waiting. The pointers are weak so that the walk does not keep the old ones alive.
        std::vector<std::weak_ptr<AssetBundleController>> controllers;
        std::size_t next = 0;
        std::optional<ErrorType> error;
        Step step;
        PrepareFinish onFinish;
        PrepareError onError;
    };
    auto run = std::make_shared<Run>();
    for (const auto& controller : _controllers)
        run->controllers.push_back(controller);
    run->step = std::move(step);
    run->onFinish = std::move(onFinish);
    run->onError = std::move(onError);
    // Each controller answers once; the next one starts from that answer.
    auto advance = std::make_shared<std::function<void()>>();
    *advance = [run, weakAdvance = std::weak_ptr<std::function<void()>>(advance)] {
        // Loops only to pass over controllers that have expired; once a step has been started, the
        // return below leaves and the answer resumes the walk.
        while (run->next < run->controllers.size()) {
            // The index moves on before step runs, because a controller that answers synchronously
            // re-enters this function from inside step and must find the next position.
            auto controller = run->controllers[run->next++].lock();
            if (!controller) continue;
            // The function refers to itself weakly, since a strong capture would form a cycle and
            // never be freed. The strong copy is given to the two callbacks instead.
            auto again = weakAdvance.lock();
            // One flag for both callbacks, so only the first answer counts. A second one, of
            // either kind, would otherwise advance the walk twice and skip ahead.
            auto answered = std::make_shared<bool>(false);
            run->step(
                *controller,
                [again, answered] {
                    if (*answered) return;
                    *answered = true;
                    if (again) (*again)();
                },
                [run, again, answered](ErrorType type) {
                    if (*answered) return;
                    *answered = true;
                    // Overwrites an earlier error: if both catalogues fail, onError receives the
                    // type from the partial one.
                    run->error = type;
                    if (again) (*again)();
                });
            return;
        }
        // Reached when no controller is left. A walk over an empty list also ends here without an
        // error and so counts as finished.
        if (run->error) {
            if (run->onError) run->onError(*run->error);
        } else if (run->onFinish) {
            run->onFinish();
        }
        run->step = nullptr;
    };
    // The callbacks handed to a controller hold the chain until it answers.
    (*advance)();
}

// Has no shortcut for controllers that are already ready, unlike Prepare, so each call runs the
// catalogue step again.
void AssetBundleManager::DownloadCSV(PrepareFinish onFinish, PrepareError onError) {
    RunInTurn([](AssetBundleController& c, PrepareFinish f, PrepareError e) { c.DownloadCSV(f, e); },
              std::move(onFinish), std::move(onError));
}

void AssetBundleManager::Prepare(PrepareFinish onFinish, PrepareError onError) {
    // In the ready case onFinish runs before this method returns, so callers must have their state
    // in place before the call.
    if (IsReady()) {
        if (onFinish) onFinish();
        return;
    }
    RunInTurn([](AssetBundleController& c, PrepareFinish f, PrepareError e) { c.Prepare(f, e); },
              std::move(onFinish), std::move(onError));
}

bool AssetBundleManager::IsNeedDownloadCSV() {
    return (initial && initial->IsNeedDownloadCSV()) || (partial && partial->IsNeedDownloadCSV());
}

// Asks the version managers for the given version, so the fixed answers of the IsNeedDownloadCSV
// overrides play no part. The result ranges from 0 to 2.
int AssetBundleManager::CalcNeedDownloadCSVQuantity(const std::string& version) {
    int count = 0;
    for (const auto& controller : _controllers)
        count += controller->version->IsNeedDownloadCSV(version) ? 1 : 0;
    return count;
}

// Looks at the initial catalogue alone. A missing controller, an absent value and an empty file
// list all give false.
bool AssetBundleManager::IsExistInitialDownloadAsset() {
    if (!initial) return false;
    auto info = initial->CreateNeededDownloadAssetInfo();
    return info && !info->files.empty();
}

bool AssetBundleManager::IsExistInitialDownloadAssetFromLocal() {
    return initial && !initial->CreateNeededDownloadBundleListFromLocalSave().empty();
}

// A resolver error is not tied to one controller, so the observers of each are told. An observer
// registered on both is called once for each.
void AssetBundleManager::RaiseDownloadError(ErrorType error, const std::string& text) const {
    for (const auto& controller : _controllers)
        controller->eventHandlerContainer.InvokeDownloadErrorEvent(error, text);
}

void AssetBundleManager::RaiseLoadError(ErrorType error, const std::string& name) const {
    for (const auto& controller : _controllers)
        controller->eventHandlerContainer.InvokeLoadErrorEvent(error, name);
}

void AssetBundleManager::DownloadBundle(const std::string& name, DownloadFinishEvent onFinish,
                                        ErrorText onErrorFinish) {
    // Preparation and download may outlast the manager, so the callbacks hold it weakly. This
    // needs the manager to be owned by a shared_ptr: otherwise the pointer is empty and the
    // request ends at the lock below.
    std::weak_ptr<AssetBundleManager> self = weak_from_this();
    Prepare(
        [self, name, onFinish, onErrorFinish] {
            auto alive = self.lock();
            if (!alive) return;
            alive->_resolver->DownloadBundle(
                name, onFinish,
                [self, onErrorFinish](bool isResolveError, ErrorType error, const std::string& text) {
                    auto manager = self.lock();
                    // The flag decides only whether observers are told. The caller's callback runs
                    // either way, even when the manager is gone.
                    if (isResolveError && manager) manager->RaiseDownloadError(error, text);
                    if (onErrorFinish) onErrorFinish(error, text);
                });
        },
        [onErrorFinish](ErrorType type) {
            // Observers get no event from here when preparation fails; the caller receives the
            // error type with a fixed text.
            if (onErrorFinish) onErrorFinish(type, "Failed Prepare");
        });
}

void AssetBundleManager::DownloadBundle(
    const std::vector<std::string>& names,
    std::function<void(const std::map<std::string, DownloadBundleInfo>&)> onFinish, ErrorText onErrorFinish) {
    // Capturing by reference works because ForEachDistinct calls the lambda only before it
    // returns. A name that fails adds no entry to the map, so onFinish is then not called, while
    // onErrorFinish runs for each failing name.
    ForEachDistinct<DownloadBundleInfo>(names, std::move(onFinish), [&](const std::string& name, auto done) {
        DownloadBundle(name, done, onErrorFinish);
    });
}

// Takes the same route as the single-name DownloadBundle, preparation first and then the resolver,
// but ends with loaded bundle data.
void AssetBundleManager::LoadFromCacheOrDownload(const std::string& name, LoadFinishEvent onFinish,
                                                 ErrorText onError) {
    std::weak_ptr<AssetBundleManager> self = weak_from_this();
    Prepare(
        [self, name, onFinish, onError] {
            auto alive = self.lock();
            if (!alive) return;
            alive->_resolver->LoadFromCacheOrDownload(
                name, onFinish,
                [self, onError](bool isResolveError, ErrorType error, const std::string& text) {
                    auto manager = self.lock();
                    // Raised as a download error although the caller asked for a load;
                    // FindOrLoadBundle raises load errors instead.
                    if (isResolveError && manager) manager->RaiseDownloadError(error, text);
                    if (onError) onError(error, text);
                });
        },
        [onError](ErrorType type) {
            if (onError) onError(type, "Failed Prepare");
        });
}

void AssetBundleManager::LoadFromCacheOrDownload(
    const std::vector<std::string>& names,
    std::function<void(const std::map<std::string, LoadBundleData>&)> onFinish, ErrorText onErrorFinish) {
    // Each distinct name goes through Prepare by itself; once the controllers are ready, that
    // costs no more than the IsReady test.
    ForEachDistinct<LoadBundleData>(names, std::move(onFinish), [&](const std::string& name, auto done) {
        LoadFromCacheOrDownload(name, done, onErrorFinish);
    });
}

void AssetBundleManager::FindOrLoadBundle(const std::string& name, LoadFinishEvent onFinish,
                                          ErrorText onError) {
    std::weak_ptr<AssetBundleManager> self = weak_from_this();
    _resolver->LoadBundle(
        name, std::move(onFinish),
        [self, name, onError](bool isResolveError, ErrorType error, const std::string& text) {
            auto manager = self.lock();
            // Observers are given the bundle name, while the caller's callback gets the resolver's
            // text.
            if (isResolveError && manager) manager->RaiseLoadError(error, name);
            if (onError) onError(error, text);
        });
}

std::shared_ptr<LoadBundleData> AssetBundleManager::FindOrLoadBundle(const std::string& name) {
    ErrorType error = ErrorType::None;
    auto data = _resolver->LoadBundleSync(name, error);
    // Only NotFindBundle is raised to observers here. With other errors this method just returns
    // null.
    if (!data && error == ErrorType::NotFindBundle) RaiseLoadError(error, name);
    return data;
}

bool AssetBundleManager::TryGetLoadedBundle(const std::string& name,
                                            std::shared_ptr<LoadBundleData>& bundleData) {
    for (const auto& controller : _controllers)
        if (controller->TryGetLoadedBundle(name, bundleData)) return true;
    // Clears the caller's pointer, so a false result does not leave an earlier bundle in it.
    bundleData = nullptr;
    return false;
}

// The owner is the first controller with a catalogue row for the name, so the initial one wins if
// both list it. Null means that neither does.
std::shared_ptr<AssetBundleController> AssetBundleManager::Owner(const std::string& name) const {
    for (const auto& controller : _controllers)
        if (controller->FindAssetInfo(name)) return controller;
    return nullptr;
}

// The value goes unchanged to set_isAutoRelease, so true turns automatic release on, despite the
// method's name.
void AssetBundleManager::SetDontAutoReleaseFlagWithDependency(const std::string& bundleName,
                                                              bool isAutoRelese) {
    auto owner = Owner(bundleName);
    // A name found in neither catalogue is still tried with the partial controller's dependencies.
    if (!owner) owner = partial;
    if (!owner) return;
    auto names = owner->FindAllDependencies(bundleName);
    names.push_back(bundleName);
    for (const auto& name : names) {
        // A dependency may have been loaded by the other controller, so each one is asked for each
        // name. Bundles not loaded at this moment are skipped, and the setting is not kept for
        // them.
        for (const auto& controller : _controllers) {
            if (auto container = controller->loader->FindLoadedBundle(name))
                container->set_isAutoRelease(isAutoRelese);
        }
    }
}

std::optional<DTODownloadAsset> AssetBundleManager::FindDownloadAssetInfo(const std::string& name) const {
    auto owner = Owner(name);
    return owner ? owner->FindAssetInfo(name) : std::nullopt;
}

bool AssetBundleManager::IsExistInStorage(const std::string& name) {
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [&](const auto& c) { return c->IsExistInStorage(name); });
}

bool AssetBundleManager::IsExistInStorageFindFromSaveData(const std::string& name) {
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [&](const auto& c) { return c->version->IsExistCacheFindFromSaveData(name); });
}

std::string AssetBundleManager::FetchHashFromSaveData(const std::string& name) {
    for (const auto& controller : _controllers) {
        // Both a file record and a version entry are required before a controller's hash is used;
        // otherwise the next controller is tried, and an empty string means that none qualified.
        if (controller->version->FindFileSaveData(name) &&
            controller->version->data().versions.Contains(name))
            return controller->version->FetchHashFromSaveData(name);
    }
    return {};
}

// Builds the path from the row's identity and hash without checking here that the file exists. A
// name in no catalogue gives an empty string.
std::string AssetBundleManager::GetStoragePath(const std::string& name) const {
    auto row = FindDownloadAssetInfo(name);
    return row ? DownloadAssetFileUtil::PrependDownloadAssetStoragePath(row->identify(), row->hash)
               : std::string();
}

std::string AssetBundleManager::GetRemotePath(const std::string& name) const {
    auto owner = Owner(name);
    if (!owner) return {};
    // Owner chose this controller because it returned a row for the name, so the optional is read
    // below without another test.
    auto row = owner->FindAssetInfo(name);
    // The address is built from the hash, so a row without a valid one yields an empty path.
    if (!DownloadAssetFileUtil::IsValidHash(row->hash)) return {};
    return DownloadAsset::BundleDownloadRequest::BundleUrl(owner->downloader->baseURL(), row->hash);
}

// A controller without a downloader counts as idle here and adds zero to the request count below.
bool AssetBundleManager::IsDownloading() const {
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [](const auto& c) { return c->downloader && c->downloader->isDownloading(); });
}

int AssetBundleManager::DownloadRequestQuantity() const {
    int count = 0;
    for (const auto& controller : _controllers)
        count += controller->downloader ? controller->downloader->downloadRequestQuantity() : 0;
    return count;
}

void AssetBundleManager::DestroyLoadedBundleAll(bool isForce) {
    for (const auto& controller : _controllers)
        controller->DestroyLoadedBundleAll(isForce);
}

void AssetBundleManager::DestroyLoadedBundle(const std::string& name, bool isForce) {
    for (const auto& controller : _controllers)
        controller->DestroyLoadedBundle(name, isForce);
}

void AssetBundleManager::AutoRelease(bool isForce) {
    for (const auto& controller : _controllers)
        controller->AutoRelease(isForce);
}

void AssetBundleManager::DestorySaveData() {
    for (const auto& controller : _controllers)
        controller->DestorySaveData();
}

void AssetBundleManager::ClearDownloadRequest() {
    for (const auto& controller : _controllers)
        if (controller->downloader) controller->downloader->ClearRequest();
}

void AssetBundleManager::DestoryCache() {
    // The controllers release their bundles first, then the engine-wide call unloads those that
    // remain, and the directory is deleted last, when the bundles have been let go. The result of
    // the deletion is ignored, so a failure is not reported.
    DestroyLoadedBundleAll(false);
    Engine::AssetBundle::UnloadAllAssetBundles(false);
    (void)DownloadAssetFileUtil::DeleteRootDirectory();
}

}  // namespace Zelvin::Networking::AssetBundle
