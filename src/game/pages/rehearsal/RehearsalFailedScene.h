/*
 * Declares the failed page: the references to its scene objects and prefabs, the data worked out
 * on entry, and the state that decides when input counts. Create fills the data, the private steps
 * Prepare, CreateUi and ShowResult use it in that order, and FinishScene reads it once more to
 * choose the next page.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "masterdata/records/DTOCharaConciergeBattleResult.h"
#include "model/Raid.h"
#include "scene/SceneRoot.h"
#include "scene/params/RehearsalParam.h"

class ButtonBase;
namespace Components {
class CharacterConciergeView;
class CountDownTimeText;
}  // namespace Components
namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Page::Rehearsal {

class GallanPowerGauge;

// The page "rehearsal/failed": after the failure animation, the lead's line, the raid's gauge,
// the power still needed and the time left; a tap merges the answer and returns to the detail.
class RehearsalFailedScene
    : public Engine::Copyable<RehearsalFailedScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::RehearsalParam>> {
public:
    using Param = SceneChangeParam::RehearsalParam;
    using Callback = std::function<void()>;

    // OnClickScreen accepts a tap only in AFTER_FAILED_ANIMATION, so tapping cannot skip the
    // animation. The back button does not look at this state.
    enum class State { NONE = 0, ANIMATION = 1, AFTER_FAILED_ANIMATION = 2 };

    static constexpr const char* DETAIL_PAGE = "rehearsal/detail";
    static constexpr const char* TUTORIAL_PAGE = "tutorial/mypage";

    Engine::ObjectRef<Engine::GameObject> _uiArea;
    Engine::ObjectRef<Engine::GameObject> _characterConciergeArea;
    Engine::ObjectRef<Components::CharacterConciergeView> _characterConciergePrefab;
    Engine::ObjectRef<Engine::Transform> _gallanPowerGaugeArea;
    Engine::ObjectRef<GallanPowerGauge> _gallanPowerGaugePrefab;
    Engine::ObjectRef<Engine::Text> _requiredGallanPowerText;
    Engine::ObjectRef<Components::CountDownTimeText> _remainingTimeText;
    Engine::ObjectRef<ButtonBase> _clickable;
    // Covers the page from the start of Create until CreateUi has started the animation.
    Engine::ObjectRef<Engine::GameObject> _mask;
    Engine::ObjectRef<Engine::GameObject> _failedAnimationPrefab;

    // The raid the battle was fought against. It supplies the gauge, the power still needed and
    // the countdown, and later the ids for the detail page.
    Logic::Raid _resultRaid{};
    State _currentState = State::NONE;
    // Stays null when the page was opened without a parameter, in which case FinishScene does
    // nothing.
    std::shared_ptr<Param> _param;
    DTO::DTOCharaConciergeBattleResult _conciergeMaster{};
    std::string _charaVoiceQueSheetName;
    std::string _charaVoiceQueName;
    // False until the preload reports success; ShowResult stays silent while it is false.
    bool _isSoundPreloadSuccess = false;
    int _charaId = 0;
    // Any value other than 0 selects the event variant of the lead's cue sheet.
    int _eventId = 0;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void OnClickScreen();
    void OnNativeBackButton();
    void FinishScene();

    [[nodiscard]] bool IsFinished() const { return _isFinished; }

    static constexpr auto REFS = Engine::Refs(
        &RehearsalFailedScene::_uiArea, &RehearsalFailedScene::_characterConciergeArea,
        &RehearsalFailedScene::_characterConciergePrefab, &RehearsalFailedScene::_gallanPowerGaugeArea,
        &RehearsalFailedScene::_gallanPowerGaugePrefab, &RehearsalFailedScene::_requiredGallanPowerText,
        &RehearsalFailedScene::_remainingTimeText, &RehearsalFailedScene::_clickable,
        &RehearsalFailedScene::_mask, &RehearsalFailedScene::_failedAnimationPrefab);

private:
    void Prepare(Callback next);
    void CreateUi();
    void ShowResult();
    // Goes from false to true in FinishScene and is not set back. ShowResult checks it too, to
    // stop a late end of the animation.
    bool _isFinished = false;
};

}  // namespace Page::Rehearsal
