#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class AssetBundle;
}

// What the scene framework needs of layers it may not link: the asset delivery (page bundles,
// download state, releases), the API front (requests in flight), the popups and the footer. Each
// owner implements the narrow interface and installs it at start-up; until then the framework
// behaves as if nothing were running and nothing were open.
namespace Zelvin::Game::Scene {

class IPageBundleSource {
public:
    virtual ~IPageBundleSource() = default;
    // Loads from the cache or downloads first; exactly one callback, on the main thread.
    virtual void LoadFromCacheOrDownload(const std::string& bundleName,
                                         std::function<void(std::shared_ptr<Engine::AssetBundle>)> onLoaded,
                                         std::function<void(const std::string&)> onError) = 0;
    // A bundle transfer is under way, or the asset layer waits on the player's answer to its
    // retry popup: a page waiting for its bundle does not count that time against its limit.
    [[nodiscard]] virtual bool IsBusy() const { return false; }
};

class IDownloadState {
public:
    virtual ~IDownloadState() = default;
    [[nodiscard]] virtual bool IsDownloading() const = 0;
    // The release before a page is built: queued and running bundle downloads dropped, the
    // download queue aborted and emptied, auto-release bundles unloaded.
    virtual void ReleaseBeforeCreate() = 0;
};

class IApiConnectionState {
public:
    virtual ~IApiConnectionState() = default;
    [[nodiscard]] virtual bool IsConnecting() const = 0;
};

// The popups' and the footer's part of the back key.
class INativeBackReceivers {
public:
    virtual ~INativeBackReceivers() = default;
    // True when an open popup took the key.
    virtual bool PopupOnNativeBackButton() = 0;
    virtual bool PopupTabOnNativeBackButton() = 0;
    virtual void ClearFooterBackButtonAction() = 0;
};

// Borrowed pointers: each owner uninstalls (nullptr) before it goes.
struct SceneServices {
    static IPageBundleSource*& pageBundles() {
        static IPageBundleSource* held = nullptr;
        return held;
    }
    static IDownloadState*& downloads() {
        static IDownloadState* held = nullptr;
        return held;
    }
    static IApiConnectionState*& api() {
        static IApiConnectionState* held = nullptr;
        return held;
    }
    static INativeBackReceivers*& backReceivers() {
        static INativeBackReceivers* held = nullptr;
        return held;
    }
    static void Reset() {
        pageBundles() = nullptr;
        downloads() = nullptr;
        api() = nullptr;
        backReceivers() = nullptr;
    }
};

}  // namespace Zelvin::Game::Scene
