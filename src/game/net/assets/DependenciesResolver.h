#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/assets/AssetBundleController.h"

namespace Zelvin::Networking::AssetBundle {

// isResolveError: the resolver itself found the failure (a name in no catalogue, a forbidden
// dependency) rather than passing on a controller's.
using ResolveError = std::function<void(bool isResolveError, ErrorType error, const std::string& mes)>;
using LoadFinishEvent = std::function<void(const LoadBundleData& data)>;
using DownloadAsset::DownloadFinishEvent;

// An initial bundle may depend only on initial bundles; a partial one on either (initial first).
class DownloadDependenciesResolver {
public:
    DownloadDependenciesResolver(std::shared_ptr<AssetBundleController> initial,
                                 std::shared_ptr<AssetBundleController> partial)
        : _initial(std::move(initial)), _parital(std::move(partial)) {}
    void DownloadBundle(const std::string& name, DownloadFinishEvent onFinish, ResolveError onErrorFinish);

private:
    std::weak_ptr<AssetBundleController> _initial;
    std::weak_ptr<AssetBundleController> _parital;
};

class LoadDependenciesResolver {
public:
    LoadDependenciesResolver(std::shared_ptr<AssetBundleController> initial,
                             std::shared_ptr<AssetBundleController> partial)
        : _initial(std::move(initial)), _parital(std::move(partial)) {}
    void LoadBundle(const std::string& name, LoadFinishEvent onFinish, ResolveError onErrorFinish);
    // Dependencies a catalogue holds under the rule are loaded; the bundle itself is returned.
    std::shared_ptr<LoadBundleData> LoadBundleSync(const std::string& name, ErrorType& error);

private:
    std::weak_ptr<AssetBundleController> _initial;
    std::weak_ptr<AssetBundleController> _parital;
};

class DependenciesResolver {
public:
    DependenciesResolver(const std::shared_ptr<AssetBundleController>& initial,
                         const std::shared_ptr<AssetBundleController>& partial)
        : _download(initial, partial), _load(initial, partial) {}
    void DownloadBundle(const std::string& name, DownloadFinishEvent onFinish, ResolveError onErrorFinish) {
        _download.DownloadBundle(name, std::move(onFinish), std::move(onErrorFinish));
    }
    void LoadBundle(const std::string& name, LoadFinishEvent onFinish, ResolveError onErrorFinish) {
        _load.LoadBundle(name, std::move(onFinish), std::move(onErrorFinish));
    }
    std::shared_ptr<LoadBundleData> LoadBundleSync(const std::string& name, ErrorType& error) {
        return _load.LoadBundleSync(name, error);
    }
    void LoadFromCacheOrDownload(const std::string& name, LoadFinishEvent onFinish,
                                 ResolveError onErrorFinish);

private:
    DownloadDependenciesResolver _download;
    LoadDependenciesResolver _load;
};

}  // namespace Zelvin::Networking::AssetBundle
