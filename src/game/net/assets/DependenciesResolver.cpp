/*
 * Resolves a bundle's dependencies across two catalogue controllers, initial and partial, before
 * the bundle itself is downloaded or loaded. Each entry point locks both weak controllers, finds
 * which catalogue holds the bundle, starts its dependencies and handles the bundle itself last.
 * The two asynchronous forms share one counting helper, which lets the bundle go ahead only after
 * every dependency has succeeded. The combined form chains them: the finish of the bundle's own
 * download starts its load. Callbacks that may run later hold controllers weakly.
 */
#include "net/assets/DependenciesResolver.h"

#include <vector>

namespace Zelvin::Networking::AssetBundle {
namespace {

using DownloadAsset::DownloadBundleInfo;
using DownloadAsset::DownloadEventHandler;
using Controller = std::shared_ptr<AssetBundleController>;

const std::string NOT_FIND = "Not Find Bundle :";
const std::string NULL_LOAD = "LoadBundle is NULL :  ";

std::string InitialToPartialText(const std::string& bundle, const std::string& dependency) {
    return "dependency bundleError. initialBundle depends on partialBundle :  " + bundle + " on " +
           dependency;
}

// A null controller holds nothing, so callers may pass the result of an expired weak pointer
// without testing it first.
bool Holds(const Controller& controller, const std::string& name) {
    return controller && controller->FindAssetInfo(name).has_value();
}

// The catalogue that holds a bundle, initial first.
Controller OwnerOf(const Controller& initial, const Controller& partial, const std::string& name) {
    if (Holds(initial, name)) return initial;
    return Holds(partial, name) ? partial : nullptr;
}

// Picks the controller of a dependency under the rule of its bundle; reports a broken rule.
Controller OwnerOfDependency(const Controller& initial, const Controller& partial, bool bundleIsInitial,
                             const std::string& bundle, const std::string& dependency,
                             const ResolveError& onError) {
    // The order of the two lookups matters: a dependency listed in both catalogues comes from the
    // initial one, so the rule below applies only to a name that the initial catalogue lacks. For
    // example, initial bundle A depending on B gives the initial controller if B is in both, and
    // DependencyInitialToPartial if B is only in the partial one.
    if (Holds(initial, dependency)) return initial;
    if (Holds(partial, dependency)) {
        if (!bundleIsInitial) return partial;
        if (onError)
            onError(true, ErrorType::DependencyInitialToPartial, InitialToPartialText(bundle, dependency));
        // Null means that the failure has already been reported, so callers just stop without
        // reporting it again.
        return nullptr;
    }
    if (onError) onError(true, ErrorType::NotFindBundle, NOT_FIND + dependency);
    return nullptr;
}

// Runs `each` for every dependency side by side; `done` once all of them counted.
template <class Start>
void ResolveAll(const std::vector<std::string>& dependencies, std::function<void()> done, Start start) {
    // Without dependencies no callback would ever count, so the bundle's own step has to be run
    // directly.
    if (dependencies.empty()) {
        done();
        return;
    }
    // The counter is shared because each callback gets its own copy of the lambda and may run
    // after this function has returned.
    auto count = std::make_shared<std::size_t>(0);
    const std::size_t total = dependencies.size();
    auto counted = [count, total, done] {
        // With two dependencies the first success makes the count 1 and the second makes it 2,
        // which runs `done`. A dependency that fails never counts, so `done` does not run and the
        // caller hears only the error.
        if (++*count == total) done();
    };
    for (const auto& dependency : dependencies)
        start(dependency, counted);
}

}  // namespace

void DownloadDependenciesResolver::DownloadBundle(const std::string& name, DownloadFinishEvent onFinish,
                                                  ResolveError onErrorFinish) {
    Controller initial = _initial.lock();
    Controller partial = _parital.lock();
    const bool isInitial = Holds(initial, name);
    Controller owner = OwnerOf(initial, partial, name);
    if (!owner) {
        if (onErrorFinish) onErrorFinish(true, ErrorType::NotFindBundle, NOT_FIND + name);
        return;
    }
    // False tells the caller that a controller reported this failure, as opposed to the rule
    // checks made here.
    auto passError = [onErrorFinish](ErrorType type, const std::string& text) {
        if (onErrorFinish) onErrorFinish(false, type, text);
    };
    // The lambda is kept in the dependencies' download callbacks, so it must not keep the
    // controller alive. If the controller is gone by then, the bundle's own download is not
    // started.
    std::weak_ptr<AssetBundleController> weakOwner = owner;
    auto downloadSelf = [weakOwner, name, onFinish, passError] {
        auto alive = weakOwner.lock();
        if (!alive) return;
        // The row is looked up again when the dependencies are done, because the catalogue may
        // have changed while they were downloading.
        auto row = alive->FindAssetInfo(name);
        if (row)
            alive->DownloadBundle(std::vector<DownloadAsset::DTODownloadAsset>{*row},
                                  DownloadEventHandler(onFinish, passError), nullptr);
    };
    // The starter may capture by reference because ResolveAll calls it before returning. What
    // outlives this call, `counted` and `passError`, is copied into the download handler instead.
    ResolveAll(owner->FindAllDependencies(name), downloadSelf,
               [&](const std::string& dependency, const std::function<void()>& counted) {
                   Controller from =
                       OwnerOfDependency(initial, partial, isInitial, name, dependency, onErrorFinish);
                   if (!from) return;
                   // The row is certain to exist here: OwnerOfDependency returns a controller only
                   // after finding the dependency in it.
                   auto row = from->FindAssetInfo(dependency);
                   from->DownloadBundle(
                       std::vector<DownloadAsset::DTODownloadAsset>{*row},
                       DownloadEventHandler([counted](const DownloadBundleInfo&) { counted(); }, passError),
                       nullptr);
               });
}

void LoadDependenciesResolver::LoadBundle(const std::string& name, LoadFinishEvent onFinish,
                                          ResolveError onErrorFinish) {
    Controller initial = _initial.lock();
    Controller partial = _parital.lock();
    const bool isInitial = Holds(initial, name);
    Controller owner = OwnerOf(initial, partial, name);
    if (!owner) {
        if (onErrorFinish) onErrorFinish(true, ErrorType::NotFindBundle, NOT_FIND + name);
        return;
    }
    // One load through a controller; the partial catalogue reports every failure as 302.
    auto load = [initial, onErrorFinish](const Controller& from, const std::string& bundle) {
        ErrorType error = ErrorType::None;
        auto row = from->FindAssetInfo(bundle);
        // The row can be used unchecked because both callers have just confirmed that this
        // controller holds the bundle.
        auto data = from->FindOrLoadBundle(row->identify(), error);
        if (!data && onErrorFinish)
            onErrorFinish(false, from == initial ? error : ErrorType::LoadFailedBundle, NULL_LOAD + bundle);
        return data;
    };
    // Loading runs synchronously, so onFinish or the error callback is called before LoadBundle
    // returns. A dependency that fails to load does not count, which keeps the bundle itself from
    // being loaded without it.
    ResolveAll(
        owner->FindAllDependencies(name),
        [owner, name, load, onFinish] {
            if (auto data = load(owner, name); data && onFinish) onFinish(*data);
        },
        [&](const std::string& dependency, const std::function<void()>& counted) {
            Controller from = OwnerOfDependency(initial, partial, isInitial, name, dependency, onErrorFinish);
            if (from && load(from, dependency)) counted();
        });
}

std::shared_ptr<LoadBundleData> LoadDependenciesResolver::LoadBundleSync(const std::string& name,
                                                                         ErrorType& error) {
    error = ErrorType::None;
    Controller initial = _initial.lock();
    Controller partial = _parital.lock();
    const bool isInitial = Holds(initial, name);
    Controller owner = OwnerOf(initial, partial, name);
    if (!owner) {
        error = ErrorType::NotFindBundle;
        return nullptr;
    }
    // This loop applies the same ownership rule as OwnerOfDependency but reports nothing. A
    // dependency that is missing, forbidden or fails to load is passed over and the remaining ones
    // are still tried, whereas LoadBundle would stop short of the bundle itself.
    for (const auto& dependency : owner->FindAllDependencies(name)) {
        ErrorType ignored = ErrorType::None;
        if (Holds(initial, dependency)) {
            (void)initial->FindOrLoadBundle(dependency, ignored);
        } else if (!isInitial && Holds(partial, dependency)) {
            (void)partial->FindOrLoadBundle(dependency, ignored);
        }
    }
    ErrorType ignored = ErrorType::None;
    return owner->FindOrLoadBundle(name, ignored);
}

void DependenciesResolver::LoadFromCacheOrDownload(const std::string& name, LoadFinishEvent onFinish,
                                                   ResolveError onErrorFinish) {
    // The resolver lives in the manager; a late download finish after it was replaced does nothing.
    LoadDependenciesResolver load = _load;
    // The download reports its finish for the bundle only after its dependencies have finished, so
    // the load that follows can expect their files too. The same error callback serves both
    // stages. The lambda is mutable because LoadBundle is not a const method.
    _download.DownloadBundle(
        name,
        [load, name, onFinish, onErrorFinish](const DownloadBundleInfo&) mutable {
            load.LoadBundle(name, onFinish, onErrorFinish);
        },
        onErrorFinish);
}

}  // namespace Zelvin::Networking::AssetBundle
