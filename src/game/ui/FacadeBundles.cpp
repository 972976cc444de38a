/*
 * Forwards bundle loads, retries and the queue count to the installed slots, or to the download
 * asset manager where a slot is empty. Each slot is tested on its own at every call, so replacing
 * the loader leaves the count and the retry as they were. The last two methods pull a typed asset
 * out of the data that a finished load delivers.
 */
#include "ui/FacadeBundles.h"

#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "net/assets/DownloadAssetManager.h"

// Returned by reference, so assigning to the result installs a loader for every later call.
FacadeBundles::Loader& FacadeBundles::InstalledLoader() {
    static Loader loader;
    return loader;
}

FacadeBundles::Pending& FacadeBundles::InstalledPending() {
    static Pending pending;
    return pending;
}

Slot<void()>& FacadeBundles::InstalledRetry() {
    static ::Slot<void()> retry;
    return retry;
}

void FacadeBundles::RetryPartial() {
    if (auto& retry = InstalledRetry()) {
        retry();
        return;
    }
    // Without a partial catalogue there is nothing to resume and the call does nothing.
    if (auto partial = Zelvin::Game::DownloadAssetManager::partial()) partial->Retry();
}

void FacadeBundles::Load(const std::string& name, Finish onFinish, Error onError) {
    if (auto& loader = InstalledLoader()) {
        loader(name, std::move(onFinish), std::move(onError));
        return;
    }
    Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
        name, std::move(onFinish), Zelvin::Game::DownloadAssetManager::TextError(std::move(onError)));
}

int FacadeBundles::PendingDownloads() {
    if (auto& pending = InstalledPending()) return pending();
    return Zelvin::Game::DownloadAssetManager::Instance().DownloadRequestQuantity();
}

std::shared_ptr<Engine::TemplateAsset> FacadeBundles::Template(const Data& data, std::string_view name) {
    auto loader = data.assetBundleLoader();
    // Data without a loader gives null, so callers must check the result.
    if (!loader) return nullptr;
    return name.empty() ? loader->LoadAsset<Engine::TemplateAsset>()
                        : loader->LoadAsset<Engine::TemplateAsset>(name);
}

std::shared_ptr<Engine::Sprite> FacadeBundles::FirstSprite(const Data& data) {
    auto loader = data.assetBundleLoader();
    return loader ? loader->LoadAsset<Engine::Sprite>() : nullptr;
}
