#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "scene/SceneRoot.h"
#include "scene/params/DownloadParam.h"

namespace Engine {
class GameObject;
class Slider;
class TemplateAsset;
class Text;
}  // namespace Engine
namespace Components {
class DownloadGallanProfileController;
}

namespace Page::Download {

// The bulk download shown to the player: gauge, percentage, count and a character slideshow.
// First-start mode downloads the initial catalogue and logs in again; otherwise the partial
// catalogue, then back.
class DownloadController : public Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::DownloadParam> {
public:
    static constexpr const char* PREFAB_PATH = "page/download/MainContent";
    static constexpr const char* CANCEL_TEXT = "ダウンロードを中断しますか？";
    static constexpr const char* PARTIAL_DONE_TITLE = "一括ダウンロード";
    static constexpr const char* PARTIAL_DONE_TEXT = "ダウンロードが完了しました";

    Engine::ObjectRef<Engine::GameObject> _downloadView;
    Engine::ObjectRef<Engine::Slider> _progressGuage;
    Engine::ObjectRef<Engine::Text> _progressText;
    Engine::ObjectRef<Engine::Text> _downloadSize;
    std::shared_ptr<const Engine::TemplateAsset> _profilePrefab;
    Engine::ObjectRef<Engine::GameObject> _background;
    Engine::ObjectRef<Engine::GameObject> _loadingMask;
    Engine::ObjectRef<Components::DownloadGallanProfileController> _profileCtrl;
    bool _isInitial = false;

    // What the page shows for `downloaded` of `total` bundles.
    struct Progress {
        float gauge = 0.0f;
        std::string percent;
        std::string count;
    };
    [[nodiscard]] static Progress ProgressOf(std::int32_t downloaded, std::int32_t total);

    using Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::DownloadParam>::Create;
    void Create(std::shared_ptr<SceneChangeParam::DownloadParam> param) override;
    void OnNativeBackButton();
    // The update listener: the front's counters onto the gauge and texts.
    void UpdateView();

    // Registers the page's template under PREFAB_PATH (and the slideshow's).

protected:
    void OnDestroy() override;

private:
    void ShowProfile();
    void InitialDownload();
    void PartialDownload();
    void Listen();
    void StopListening();
    void OpenCancelPopup();

    int _listener = -1;
};

// A result marker of the download page's template; it does nothing.
class DownloadResult : public Engine::Behaviour {};

}  // namespace Page::Download
