#pragma once

#include <string_view>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"

namespace Engine {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Components {

// The overlay shown while bundles download: a gauge, the percentage and one tip suited to the
// page being loaded. Made once by the facade and reused.
class DownloadProgress : public Engine::Copyable<DownloadProgress, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/DownloadProgress";
    static constexpr float HIDE_DELAY = 0.1f;
    static constexpr int EVENT_PAGE_TYPE = 20;

    Engine::ObjectRef<Engine::CanvasGroup> _canvasGroup;
    Engine::ObjectRef<Engine::Slider> _progressGuage;
    Engine::ObjectRef<Engine::Text> _progressText;
    Engine::ObjectRef<Engine::GameObject> _tipsObject;
    Engine::ObjectRef<Engine::Image> _tipsImage;
    Engine::ObjectRef<Engine::Text> _tipsText;
    int _downloadAsset = 0;
    int _totalAsset = 0;
    bool _active = false;

    void Show();
    void Hide();
    void UpdateDelegate();
    void SetTipsImage();

    static void RegisterTemplate();

protected:
    void Start() override;
    void Update() override;

public:
    static constexpr auto REFS = Engine::Refs(
        &DownloadProgress::_canvasGroup, &DownloadProgress::_progressGuage, &DownloadProgress::_progressText,
        &DownloadProgress::_tipsObject, &DownloadProgress::_tipsImage, &DownloadProgress::_tipsText);
};

}  // namespace Components
