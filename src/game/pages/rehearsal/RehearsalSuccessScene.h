/*
 * Declares the success page: its scene references, the values from before and after the win that
 * its steps compare, and the state that decides what a tap does. Create fills the values once and
 * the private steps read them in a fixed order. FinishScene is the way out, whether it is reached
 * by a tap, by the back button or by the chain running to its end.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "masterdata/records/DTOCharaConciergeBattleResult.h"
#include "model/Chara.h"
#include "model/Raid.h"
#include "scene/SceneRoot.h"
#include "scene/params/RehearsalParam.h"

class ButtonBase;
class ReceiveEventPointPopup;
class User;
namespace Components {
class CharacterConciergeView;
class LoveStoryPopup;
}  // namespace Components
namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Page::Rehearsal {

class RehearsalSuccessSceneAnimation;

// The page "rehearsal/success": tap by tap through the lead's line, the training points, the
// love gauge, love stories, event points, rewards and a special rehearsal that has just come;
// leaving merges the start answer into the player.
class RehearsalSuccessScene
    : public Engine::Copyable<RehearsalSuccessScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::RehearsalParam>> {
public:
    using Param = SceneChangeParam::RehearsalParam;
    using Callback = std::function<void()>;

    // The AFTER_ states wait for a tap and name the step just finished; in the other states a tap
    // does nothing.
    enum class State {
        NONE = 0,
        ANIMATION = 1,
        POPUP = 2,
        AFTER_TRAINING_POINT_UP = 3,
        AFTER_LOVE_GAUGE_UP = 4,
        AFTER_SPECIAL_REHEARSAL_COMING = 5
    };

    static constexpr const char* REWARD_TITLE = "リハーサル報酬";
    static constexpr const char* REWARD_TEXT = "報酬を受け取りました";
    static constexpr const char* DETAIL_PAGE = "rehearsal/detail";

    Engine::ObjectRef<Engine::GameObject> _characterConciergeArea;
    Engine::ObjectRef<Components::CharacterConciergeView> _characterConciergePrefab;
    Engine::ObjectRef<Engine::GameObject> _touchScreenImage;
    Engine::ObjectRef<ButtonBase> _clickable;
    Engine::ObjectRef<Engine::GameObject> _mask;
    Engine::ObjectRef<RehearsalSuccessSceneAnimation> _animationComponent;
    Engine::ObjectRef<Components::LoveStoryPopup> _loveStoryPopupPrefab;
    Engine::ObjectRef<ReceiveEventPointPopup> _receiveEventPointPopupPrefab;
    Engine::ObjectRef<Engine::GameObject> _uiContentArea;

    std::shared_ptr<Param> _param;
    // The same object as the current player, so it must be read before FinishScene merges the
    // answer into it.
    std::shared_ptr<User> _oldUser;
    // The player as the answer has it; may be empty, and the steps then show no gain.
    std::shared_ptr<User> _newUser;
    // Copies, unlike the users above. Both are equal when the answer lacks the lead, which leaves
    // the level unchanged and so skips the love story.
    Logic::Chara _oldChara{};
    Logic::Chara _newChara{};
    // Decides between main and event behaviour in the line, the animation and the event points; it
    // has at least the event and stage ids after Create.
    Logic::Raid _clearedRaid{};
    // Fixed in Create, while the page is still loading; id 0 means none has come.
    Logic::Raid _comingSpecialRehearsal{};
    State _currentState = State::NONE;
    DTO::DTOCharaConciergeBattleResult _conciergeMaster{};
    std::string _charaVoiceQueSheetName;
    std::string _charaVoiceQueName;
    // Guards the voice: the cue is played only if its sheet was loaded.
    bool _isVoicePreloadSuccess = false;
    // The character of the team's first card, or 0 when the team or the card is missing.
    int _mainCharaId = 0;
    int _eventId = 0;

    using PrefabSceneRoot<Param>::Create;
    // An empty parameter sends the player away without preparing the page.
    void Create(std::shared_ptr<Param> param) override;
    void OnClickScreen();
    void OnClickAfterSpecialRehearsalComing();
    void OnNativeBackButton();
    [[nodiscard]] Logic::Raid GetComingSpecialRehearsal();
    // Merges and changes the scene once; further calls do nothing.
    void FinishScene();

    [[nodiscard]] bool IsFinished() const { return _isFinished; }

    static constexpr auto REFS = Engine::Refs(
        &RehearsalSuccessScene::_characterConciergeArea, &RehearsalSuccessScene::_characterConciergePrefab,
        &RehearsalSuccessScene::_touchScreenImage, &RehearsalSuccessScene::_clickable,
        &RehearsalSuccessScene::_mask, &RehearsalSuccessScene::_animationComponent,
        &RehearsalSuccessScene::_loveStoryPopupPrefab, &RehearsalSuccessScene::_receiveEventPointPopupPrefab,
        &RehearsalSuccessScene::_uiContentArea);

private:
    // Calls `next` when the voice sheet has been tried and the animation is set up.
    void Prepare(Callback next);
    void CreateUi();
    void AfterSuccessAnimation();
    void PlayTrainingPoint();
    void PlayLoveGauge();
    void ShowLoveStory();
    void ShowEventPoint();
    void ShowRewards();
    void ShowSpecialRehearsal();
    void SetPrompt(bool shown);
    // Leaving merges once: the back key and a popup's close may both ask.
    bool _isFinished = false;
};

}  // namespace Page::Rehearsal
