/*
 * Keeps what the beginner page needs between its callbacks: its widgets, the step now on show, and
 * the figure with its voice. BuildChallengeBeginner in the page's template assigns the widget
 * references and the list of step pictures, while the figure itself is left empty there. Entry is
 * through Create with the page's parameter. VoiceCue and StepPicture are static, so they work from
 * their arguments and can be called without a page.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "model/Challenge.h"
#include "scene/SceneRoot.h"
#include "scene/params/ChallengeBeginnerParam.h"

namespace Engine {
class Canvas;
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace Engine
namespace Zelvin::Game::Sound {
class IAudioCtrl;
}
class ButtonBase;
class Icon;

namespace Page::Challenge {

// The page "challenge/beginner": one step of the beginner challenge at a time, with a small
// figure of the step's character who speaks to the player; the step's rewards are received here.
class ChallengeBeginnerScene
    : public Engine::WithRefs<ChallengeBeginnerScene, Zelvin::Game::Scene::PrefabSceneRoot<
                                                          SceneChangeParam::ChallengeBeginnerParam>> {
public:
    static constexpr const char* VOICE_SHEET = "06_challenge";

    Engine::ObjectRef<ButtonBase> _sdCharaArea;
    float _sdCharaScale = 1.0f;
    Engine::ObjectRef<Engine::Image> _achievedNumImage;
    // The template fills this in step order from step 1, so the picture of step n sits at index n
    // - 1.
    std::vector<std::shared_ptr<Engine::Sprite>> _achievedNumSpriteList;
    Engine::ObjectRef<Engine::Text> _descriptionText, _howToText, _progressNowNumText, _progressMaxNumText;
    Engine::ObjectRef<Engine::Slider> _progressSlider;
    Engine::ObjectRef<Engine::Transform> _rewardIconArea;
    // A page built by BuildChallengeBeginner has 80 here, the same as the height of its reward
    // row; 96 stays when nothing sets the field.
    float _rewardIconSize = 96.0f;
    Engine::ObjectRef<Icon> _rewardIconTemplate;
    // The template puts both buttons on the same spot with the receive button inactive, so they
    // must be shown in turn, not together.
    Engine::ObjectRef<ButtonBase> _challengeButton, _receiveButton;
    Engine::ObjectRef<Engine::Canvas> _canvas;

    Logic::Challenge _currentChallenge;
    // Not a part of the template: it stays empty until a figure exists, so check it before use.
    Engine::ObjectRef<Engine::GameObject> _sdChara;
    std::string _charaVoiceQueSheetName = VOICE_SHEET;
    std::string _charaVoiceQueName;
    bool _isVoicePreloadSuccess = false;
    std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> _voiceAudioCtrl;

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::ChallengeBeginnerParam> param) override;
    void OnUpdateUserChallengeProgress();
    void CreateUi();
    void PlayVoice();

    // "9{0:D2}039": the step character's line of the sheet.
    [[nodiscard]] static std::string VoiceCue(int charaId);
    // The picture of step `settingId`: its own, the last one past the list, none without pictures.
    [[nodiscard]] static std::shared_ptr<Engine::Sprite> StepPicture(
        const std::vector<std::shared_ptr<Engine::Sprite>>& pictures, int settingId);

protected:
    void OnDestroy() override;

private:
    void LoadFigure(int charaId);
    void PreloadVoice();
    void PlayFigure();
    void Receive();

public:
    // A new reference to a template widget belongs in this list too. _sdChara is wrapped in
    // RunTime because it is filled while the page lives and not by the template.
    static constexpr auto REFS =
        Engine::Refs(&ChallengeBeginnerScene::_sdCharaArea, &ChallengeBeginnerScene::_achievedNumImage,
                     &ChallengeBeginnerScene::_descriptionText, &ChallengeBeginnerScene::_howToText,
                     &ChallengeBeginnerScene::_progressNowNumText,
                     &ChallengeBeginnerScene::_progressMaxNumText, &ChallengeBeginnerScene::_progressSlider,
                     &ChallengeBeginnerScene::_rewardIconArea, &ChallengeBeginnerScene::_rewardIconTemplate,
                     &ChallengeBeginnerScene::_challengeButton, &ChallengeBeginnerScene::_receiveButton,
                     &ChallengeBeginnerScene::_canvas, Engine::RunTime(&ChallengeBeginnerScene::_sdChara));
};

}  // namespace Page::Challenge
