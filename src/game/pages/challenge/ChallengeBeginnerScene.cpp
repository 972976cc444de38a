/*
 * Shows the current step of the beginner challenge with its progress, rewards, animated figure and
 * voice, and lets a completed step's reward be collected. Loading is a chain of callbacks: Create
 * obtains the progress, OnUpdateUserChallengeProgress picks the step, LoadFigure and PreloadVoice
 * fetch the media, and CreateUi fills the page and ends the loading state. A figure or voice that
 * fails to load still leads to CreateUi. Callbacks that touch the page hold an ObjectRef and give
 * up when the page is gone. Receive closes the circle by reopening the page for the next step or
 * going home after the last.
 */
#include "pages/challenge/ChallengeBeginnerScene.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "Assets/AssetBundle.h"
#include "Assets/SkeletonData.h"
#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/SdMotionMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetLoadParam.h"
#include "media/IAudioCtrl.h"
#include "media/MarrowGenerator.h"
#include "media/SkeletonAnimationController.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/ChallengeReceive.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/header/Header.h"
#include "ui/icon/Icon.h"
#include "ui/page/PageKit.h"
#include "ui/popup/AssetPopups.h"

namespace Page::Challenge {

namespace {

using Zelvin::Game::MasterDataAccessor;

constexpr const char* PAGE = "challenge/beginner";
constexpr const char* HOME = "mypage";
constexpr const char* REWARD_TITLE = "チャレンジ達成報酬";
constexpr const char* REWARD_TEXT = "報酬を受け取りました";
// Row ids in the motion master; PlayFigure looks up each row's alias and plays the animation of
// that name.
constexpr int OPENING_MOTION = 4;
constexpr int IDLE_MOTION = 6;
constexpr int FIGURE_TRACK = 0;
constexpr int FIGURE_TEXTURE = 1;
// The skeleton data of the base figure bundle.
constexpr const char* FIGURE_SKELETON = "sd_figure";

void SetText(const Engine::ObjectRef<Engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

std::string ChallengeBeginnerScene::VoiceCue(int charaId) {
    char cue[32];
    // The id is padded to two digits: 7 gives "907039" and 12 gives "912039". A longer id is not
    // cut, and the buffer has room for any int.
    std::snprintf(cue, sizeof cue, "9%02d039", charaId);
    return cue;
}

std::shared_ptr<Engine::Sprite> ChallengeBeginnerScene::StepPicture(
    const std::vector<std::shared_ptr<Engine::Sprite>>& pictures, int settingId) {
    // Must come before the clamp, whose upper bound would be -1 for an empty list and so lie below
    // the lower one.
    if (pictures.empty()) return nullptr;
    // Setting ids count from 1. With five pictures, id 1 takes index 0, and id 7 is held at index
    // 4.
    const int index = std::clamp(settingId - 1, 0, static_cast<int>(pictures.size()) - 1);
    return pictures[static_cast<std::size_t>(index)];
}

void ChallengeBeginnerScene::Create(std::shared_ptr<SceneChangeParam::ChallengeBeginnerParam> param) {
    // CreateUi returns at once while this flag is true, so it has to be cleared before the chain
    // starts.
    setIsLoadingFinish(false);
    // Receive sets this when it reopens the page: the response has already been merged into
    // LocalData::User, so a second request is not needed.
    if (param && param->notNeedLoadUserChallengeProgress) {
        OnUpdateUserChallengeProgress();
        return;
    }
    Engine::ObjectRef<ChallengeBeginnerScene> self(this);
    AC::Instance()->GetUserChallengeProgress([self] {
        if (auto* page = self.Get()) page->OnUpdateUserChallengeProgress();
    });
}

void ChallengeBeginnerScene::OnUpdateUserChallengeProgress() {
    if (!LocalData::User) return;
    _currentChallenge = LocalData::User->GetCurrentBeginnerChallenge();
    const int charaId = _currentChallenge.ContentMaster().charaId;
    // An id of 0 is treated as having no step to show, and the player is sent home before anything
    // is loaded.
    if (_currentChallenge.SettingMaster().id == 0 || charaId == 0) {
        PageKit::Go(HOME);
        return;
    }
    // Set ahead of the figure, since PlayVoice uses the name as soon as the opening motion has
    // ended.
    _charaVoiceQueName = VoiceCue(charaId);
    LoadFigure(charaId);
}

void ChallengeBeginnerScene::LoadFigure(int charaId) {
    AC::EnsureSdFigureTemplate();
    Engine::ObjectRef<ChallengeBeginnerScene> self(this);
    // Whatever fails on the way, the page is built without the figure rather than left unloaded.
    auto withoutFigure = [self](const std::string&) {
        auto* page = self.Get();
        if (!page) return;
        if (auto* figure = page->_sdChara.Get()) Engine::Object::Destroy(figure);
        // PlayFigure tests this reference, so clearing it makes the page skip the motion and the
        // voice that follows it.
        page->_sdChara = nullptr;
        page->CreateUi();
    };
    FacadeBundles::Load(
        AC::GetBaseSDAssetPath(AC::SDType::COMMON),
        [self, charaId, withoutFigure](const FacadeBundles::Data& data) {
            auto* page = self.Get();
            if (!page) return;
            auto asset = FacadeBundles::Template(data);
            auto* area = page->_sdCharaArea ? page->_sdCharaArea->GetTransform() : nullptr;
            // Each lookup passes null on to the next, so a missing asset, area or generator all
            // end in the one check below.
            auto* figure = asset && area ? Engine::Instantiate(*asset, area) : nullptr;
            auto* generator = figure ? figure->GetComponent<MarrowGenerator>() : nullptr;
            if (!generator) {
                // Destroyed here because _sdChara does not refer to this figure yet, and
                // withoutFigure only cleans up what _sdChara holds.
                if (figure) Engine::Object::Destroy(figure);
                withoutFigure("no figure");
                return;
            }
            figure->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            figure->GetTransform()->SetLocalScale({page->_sdCharaScale, page->_sdCharaScale, 1.0f});
            auto* skeleton = figure->GetComponent<Platform::Skeleton::SkeletonAnimation>();
            const auto loader = data.assetBundleLoader();
            auto skeletonData = loader ? loader->LoadAsset<Engine::SkeletonData>(FIGURE_SKELETON) : nullptr;
            // The bundle's skeleton data is only a fallback for a figure that arrived without a
            // valid skeleton; one that is already valid is left as it is.
            if (skeleton && !skeleton->IsValid() && skeletonData) {
                if (auto made = Platform::Skeleton::SkeletonDataAsset::FromAsset(skeletonData)) {
                    skeleton->skeletonDataAsset = std::move(made).Value();
                    skeleton->Initialize(true);
                }
            }
            // One above the page's canvas, so the figure is drawn in front of it: order 10 gives
            // 11, and without a canvas it is 1.
            const int order = page->_canvas ? page->_canvas->sortingOrder.Get() : 0;
            generator->SetOrderInLayer(order + 1);
            // Recorded before InitializeCommon, so that withoutFigure can find the figure and
            // destroy it if that call fails.
            page->_sdChara = figure;
            Engine::ObjectRef<Engine::GameObject> made(figure);
            generator->InitializeCommon(
                charaId, FIGURE_TEXTURE,
                [self, made] {
                    auto* live = self.Get();
                    if (!live) return;
                    live->_sdChara = made;
                    live->PreloadVoice();
                },
                withoutFigure);
        },
        withoutFigure);
}

void ChallengeBeginnerScene::PreloadVoice() {
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (!sound) {
        CreateUi();
        return;
    }
    Engine::ObjectRef<ChallengeBeginnerScene> self(this);
    // A sheet that fails reports its error and then the finish as well: the first one counts.
    auto answered = std::make_shared<bool>(false);
    sound->PreLoad(
        Zelvin::Game::Sound::CueSheetLoadParam{},
        [self, answered] {
            auto* page = self.Get();
            // exchange returns the old value while storing true. The first answer reads false and
            // goes on; a finish that follows an error reads true and stops, so the success flag
            // stays false for a failed sheet.
            if (!page || std::exchange(*answered, true)) return;
            page->_isVoicePreloadSuccess = true;
            page->CreateUi();
        },
        [self, answered](const std::string&) {
            auto* page = self.Get();
            if (!page || std::exchange(*answered, true)) return;
            page->CreateUi();
        },
        std::vector<std::string>{_charaVoiceQueSheetName});
}

void ChallengeBeginnerScene::CreateUi() {
    // Makes a second call harmless: the reward icons are added to the area without clearing it, so
    // running the body twice would show them twice.
    if (isLoadingFinish()) return;
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Home), nullptr, true);

    const auto picture = StepPicture(_achievedNumSpriteList, _currentChallenge.challengeSettingId);
    if (_achievedNumImage) {
        // No pictures in the template: no picture rather than a wrong one.
        _achievedNumImage->GetGameObject()->SetActive(picture != nullptr);
        if (picture) _achievedNumImage->SetSprite(picture);
    }
    const auto content = _currentChallenge.ContentMaster();
    const auto setting = _currentChallenge.SettingMaster();
    SetText(_descriptionText, "No." + std::to_string(_currentChallenge.challengeSettingId) + "  " +
                                  _currentChallenge.Description());
    SetText(_howToText, AC::ReplaceNewlineCode(content.howto));

    const int count = LocalData::User
                          ? LocalData::User->GetChallengeProgressCount(
                                _currentChallenge.challengeId, setting.challengeContentId, setting.condition)
                          : 0;
    // Progress beyond the goal is shown as the goal: a count of 7 against a value of 5 reads 5 of
    // 5 and fills the slider.
    const int now = std::min(count, setting.value);
    SetText(_progressNowNumText, std::to_string(now));
    SetText(_progressMaxNumText, std::to_string(setting.value));
    if (_progressSlider)
        _progressSlider->SetValueWithoutNotify(
            setting.value > 0 ? static_cast<float>(now) / static_cast<float>(setting.value) : 0.0f);

    for (const auto& reward : _currentChallenge.Rewards()) {
        if (!_rewardIconTemplate || !_rewardIconArea) break;
        auto* made = Engine::Instantiate(_rewardIconTemplate->GetGameObject(), _rewardIconArea.Get());
        auto* icon = made ? made->GetComponent<Icon>() : nullptr;
        if (!icon) continue;
        // _rewardIconSize is a size in units, so it is divided by the icon's native size to get a
        // scale.
        icon->SetScale(_rewardIconSize / Icon::SIZE);
        icon->Create(Icon::SpriteType::Icon, reward);
        icon->SetShowDetailPopupByLongTap(true);
        made->SetActive(true);
    }

    // By progress alone: the server's refusal answers a press before it has marked the step.
    Engine::ObjectRef<ChallengeBeginnerScene> self(this);
    const bool done = now >= setting.value;
    if (_challengeButton) {
        _challengeButton->GetGameObject()->SetActive(!done);
        // A completed step gets an empty transition, and an open step may also have none. In both
        // cases the button is disabled and no listener is added.
        auto transition = done ? Logic::Challenge::Transition{} : _currentChallenge.CreateTransition();
        _challengeButton->SetEnable(static_cast<bool>(transition));
        _challengeButton->onClick.RemoveAllListeners();
        if (transition) _challengeButton->onClick.AddListener(transition);
    }
    if (_receiveButton) {
        // Exactly one of the two buttons is visible, as both follow the same flag. Old listeners
        // are removed first so that one press runs one handler.
        _receiveButton->GetGameObject()->SetActive(done);
        _receiveButton->onClick.RemoveAllListeners();
        if (done) PageKit::Bind(_receiveButton.Get(), *this, &ChallengeBeginnerScene::Receive);
    }

    PlayFigure();
    AC::ShowTipsPopup(Zelvin::Game::EnumList::TipsPageType::BeginnerChallenge, true, {});
    // Comes last, since this flag tells that the page is ready and also blocks CreateUi from
    // running again.
    setIsLoadingFinish(true);
}

// Plays the opening motion once; its end callback starts the idle loop, speaks the voice line and
// only then makes the figure's area respond to taps. Without a figure nothing is bound, so the
// area stays silent.
void ChallengeBeginnerScene::PlayFigure() {
    auto* figure = _sdChara.Get();
    auto* controller = figure ? figure->GetComponent<SkeletonAnimationController>() : nullptr;
    if (!controller) return;
    const std::string opening = MasterDataAccessor::sdMotion->Find(OPENING_MOTION).alias;
    Engine::ObjectRef<ChallengeBeginnerScene> self(this);
    Engine::ObjectRef<SkeletonAnimationController> player(controller);
    controller->AnimationStart(
        FIGURE_TRACK, opening,
        [self, player] {
            auto* page = self.Get();
            if (!page) return;
            // The controller is checked apart from the page: if only the figure has gone, the
            // voice and the tap binding still follow.
            if (auto* live = player.Get())
                live->AnimationLoop(FIGURE_TRACK, MasterDataAccessor::sdMotion->Find(IDLE_MOTION).alias);
            page->PlayVoice();
            if (auto* area = page->_sdCharaArea.Get()) {
                area->onClick.RemoveAllListeners();
                PageKit::Bind(area, *page, &ChallengeBeginnerScene::PlayVoice);
            }
        },
        false);
}

void ChallengeBeginnerScene::PlayVoice() {
    if (!_isVoicePreloadSuccess) return;
    // Taps during a running line are ignored, so the voice does not overlap itself.
    if (_voiceAudioCtrl && !_voiceAudioCtrl->IsPlayEnd()) return;
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (!sound) return;
    Engine::ObjectRef<ChallengeBeginnerScene> self(this);
    sound->PlaySound(_charaVoiceQueSheetName, _charaVoiceQueName, nullptr, false,
                     [self](std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> ctrl) {
                         auto* page = self.Get();
                         if (!page) return;
                         // Kept for the check above; a null control leaves the previous one in
                         // place.
                         if (ctrl) page->_voiceAudioCtrl = std::move(ctrl);
                     });
}

void ChallengeBeginnerScene::Receive() {
    auto created = AppliAPIManager::CreateRequest<API::ChallengeReceive>();
    if (!created.Ok()) return;
    auto request = created.Value();
    // The callbacks capture this copy and not the page, so the popup and the scene change work
    // even if the page is destroyed before the answer arrives.
    const Logic::Challenge step = _currentChallenge;
    request->SetData({step.challengeId, {step.challengeSettingId}});
    request->Send(
        [step](const API::ChallengeReceiveResponse& response) {
            // Merged without saving: the next save writes the session cache.
            if (!LocalData::User) LocalData::User = std::make_shared<::User>();
            // Merged before the popup opens, because the reopened page reads its step from
            // LocalData::User without asking the server.
            if (response.User) LocalData::User->UpdateValue(response.User);
            AC::ShowReceiveAssetPopup(
                response.Reward, REWARD_TITLE, REWARD_TEXT,
                static_cast<int>(
                    Components::ReceiveAssetPopup::AlertTextType::SENT_TO_PRESENT_BOX_IF_POSSESSION_LIMIT),
                [step] {
                    if (step.IsLastBeginnerChallenge()) {
                        PageKit::Go(HOME);
                        return;
                    }
                    auto param = std::make_shared<SceneChangeParam::ChallengeBeginnerParam>();
                    param->notNeedLoadUserChallengeProgress = true;
                    if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabScene(PAGE, param);
                });
        },
        {});
}

void ChallengeBeginnerScene::OnDestroy() {
    // Removes the handlers bound to the two buttons; callbacks still under way are stopped by
    // their own ObjectRef checks.
    if (auto* button = _challengeButton.Get()) button->onClick.RemoveAllListeners();
    if (auto* button = _receiveButton.Get()) button->onClick.RemoveAllListeners();
}

}  // namespace Page::Challenge
