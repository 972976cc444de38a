/*
 * Adapts the asset download manager and the app presenter to the page bundle interface of the
 * scene framework. One static adapter serves the whole run, and installing it only stores its
 * address in the shared slot.
 */
#include "scene/ScenePageBundles.h"

#include "app/IAppPresenter.h"
#include "net/assets/DownloadAssetManager.h"
#include "scene/SceneServices.h"

namespace ScenePageBundles {
namespace {

class Source final : public Zelvin::Game::Scene::IPageBundleSource {
public:
    void LoadFromCacheOrDownload(const std::string& bundleName,
                                 std::function<void(std::shared_ptr<Engine::AssetBundle>)> onLoaded,
                                 std::function<void(const std::string&)> onError) override {
        Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
            bundleName,
            [onLoaded](const Zelvin::Networking::DownloadAsset::LoadBundleData& data) {
                // A result without a loader still counts as loaded and reaches the callback as a
                // null bundle, so receivers must test for null.
                auto loader = data.assetBundleLoader();
                if (onLoaded) onLoaded(loader ? loader->bundle() : nullptr);
            },
            Zelvin::Game::DownloadAssetManager::TextError(std::move(onError)));
    }
    [[nodiscard]] bool IsBusy() const override {
        if (Zelvin::Game::DownloadAssetManager::Instance().IsDownloading()) return true;
        // Without a presenter no popup can be open, so only a running download counts as busy.
        const auto* presenter = AppPresenter::Installed();
        return presenter && presenter->IsPopupOpen();
    }
};

Source& Held() {
    static Source source;
    return source;
}

}  // namespace

void Install() {
    Zelvin::Game::Scene::SceneServices::pageBundles() = &Held();
}

void Uninstall() {
    // The slot is cleared only while it still holds this adapter, so a source installed later by
    // someone else stays in place.
    if (Zelvin::Game::Scene::SceneServices::pageBundles() == &Held())
        Zelvin::Game::Scene::SceneServices::pageBundles() = nullptr;
}

}  // namespace ScenePageBundles
