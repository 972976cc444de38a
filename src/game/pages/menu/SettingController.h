/*
 * Holds the settings page's control references, the current values behind them and the handlers
 * the controls call. BuildSetting fills the references, then Create loads the values and wires the
 * controls. Public handlers serve listeners bound in the template; most private ones serve
 * listeners that Initialize adds.
 */
#pragma once

#include <functional>

#include "Core/Object.h"
#include "scene/SceneRoot.h"
#include "scene/params/SettingParam.h"

namespace Engine {
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace Engine
namespace Components {
class MemoryButton;
}

namespace Page {

// The settings page "setting": volumes, notification switches and the movie play type, each
// stored on the server with "setting/update".
class SettingController
    : public Engine::WithRefs<SettingController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::SettingParam>> {
public:
    // NONE is the state before the first tab opens; it differs from each real tab, so the first
    // TogglePage call is not skipped.
    enum class PageType { NONE = 0, VOLUME = 1, NOTIFICATION = 2, DATA = 3 };

    Engine::ObjectRef<Engine::Toggle> _apNoti, _bpNoti, _nightNoti, _purchaseAlert, _movieDownload,
        _movieStreaming;
    Engine::ObjectRef<Components::MemoryButton> _volumeButton, _notificationButton, _dataButton;
    Engine::ObjectRef<Engine::GameObject> _volumePage, _notificationPage, _dataPage;
    Engine::ObjectRef<Engine::Slider> _seSlider, _bgmSlider, _voiceSlider;
    Engine::ObjectRef<Engine::Text> _seText, _bgmText, _voiceText;

    // These values are shown when no user data is loaded.
    bool _activeAp = true;
    bool _activeBp = true;
    bool _disableNight = true;
    bool _isDownlaodMovie = false;
    // Volumes are fractions from 0 to 1. 0.7f is slightly below 0.7, yet it shows as 70% thanks to
    // the margin in the percent conversion.
    float _se = 0.4f, _bgm = 0.4f, _voice = 0.7f;
    PageType _pageType = PageType::NONE;
    // True until the first OnInAnimationBegin call, which leaves the header alone.
    bool _firestView = true;

    using Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::SettingParam>::Create;
    void Create(std::shared_ptr<SceneChangeParam::SettingParam> param) override;
    void OnInAnimationBegin();

    void PartialDownload();
    void DestroyCache();
    void EndChangeSE();
    void EndChangeBGM();
    void EndChangeVoice();
    // Expects the newly chosen type: true for download, false for streaming.
    void ToggleMovie(bool download);

    void TogglePage(PageType type);
    // Sends one setting; a refused or failed request puts the control back as it was.
    void SettingRequest(int id, int value, std::function<void()> callback, std::function<void()> rollback);

private:
    void Initialize();
    void Toggle(Engine::Toggle& toggle, int type);
    void TogglePurchaseAlert(Engine::Toggle& toggle);
    static void ToggleGraphic(Engine::Toggle& toggle);
    void ChangeSE(float value);
    void ChangeBGM(float value);
    void ChangeVoice(float value);
    void ShowMovieType();
    void CompleteDestroyCaceh();

public:
    // Lists each object reference declared above; a reference added to the class belongs here too.
    static constexpr auto REFS = Engine::Refs(
        &SettingController::_apNoti, &SettingController::_bpNoti, &SettingController::_nightNoti,
        &SettingController::_purchaseAlert, &SettingController::_movieDownload,
        &SettingController::_movieStreaming, &SettingController::_volumeButton,
        &SettingController::_notificationButton, &SettingController::_dataButton,
        &SettingController::_volumePage, &SettingController::_notificationPage, &SettingController::_dataPage,
        &SettingController::_seSlider, &SettingController::_bgmSlider, &SettingController::_voiceSlider,
        &SettingController::_seText, &SettingController::_bgmText, &SettingController::_voiceText);
};

}  // namespace Page
