/*
 * Holds the state of the stage page: refs to its scene objects, the stage shown and the token of
 * its deck listener. Templates are cloned into their areas while the page is built, and the gauge,
 * picker and icon clones are kept in their own fields, which stay empty until then. Create calls
 * Initialize, which sets _stage and calls CreateUi; the click handlers rely on that order.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "UI/Event.h"
#include "model/Deck.h"
#include "model/Quest.h"
#include "scene/SceneEvents.h"
#include "scene/SceneRoot.h"
#include "scene/params/QuestParam.h"

namespace Engine {
// Declarations are enough here, since the class only holds refs and pointers to these types; the
// source file includes the full ones.
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine
namespace Components {
class MissionIcon;
class SyncroTalk;
namespace CommonDeckSelectScroller {
// The class and its namespace share a name, which is why the page uses the alias DeckPicker.
class CommonDeckSelectScroller;
}
}  // namespace Components
namespace Other {
class BackgroundAutoScaler;
}
class ButtonBase;
class SynchroGauge;

namespace Page::Quest {

class MissionDetailPopup;

// The page "quest/stage_detail": one stage before it is played, with its partners, missions, AP
// cost and the practice team picker; the start checks the quest is open, the team full and AP
// enough, then opens "game".
class QuestStageDetailScene
    : public Engine::WithRefs<QuestStageDetailScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::QuestParam>>,
      public Zelvin::Game::SceneEventHandler::IPrefabSceneInAnimationBeginEventHandler {
public:
    static constexpr const char* DECK_NUMBER_TEXT_FORMAT = "チーム{0}";
    // Used when the deck has no name or an empty one.
    static constexpr const char* DECK_NAME_DEFAULT_TEXT_FORMAT = "チーム{0}";
    // The minus shows the cost as a loss: a cost of 10 reads "-10".
    static constexpr const char* AP_COST_TEXT_FORMAT = "-{0}";
    using DeckPicker = Components::CommonDeckSelectScroller::CommonDeckSelectScroller;

    // Keeps its own picture when the stage's background cannot be loaded.
    Engine::ObjectRef<Engine::Image> _backgroundImage;
    // Told the new sprite's size each time the background is replaced.
    Engine::ObjectRef<Other::BackgroundAutoScaler> _backgroundScaler;
    Engine::ObjectRef<Engine::Text> _placeName;
    Engine::ObjectRef<Components::SyncroTalk> _syncroTalkTemplate;
    Engine::ObjectRef<Engine::Transform> _stageSynchroArea;
    Engine::ObjectRef<Engine::Transform> _syncroArea;
    Engine::ObjectRef<SynchroGauge> _syncroGaugeTemplate;
    // The clone of the template above, and null when the template or area is missing.
    Engine::ObjectRef<SynchroGauge> _syncroGauge;
    Engine::ObjectRef<MissionDetailPopup> _missionDetailPopupTemplate;
    Engine::ObjectRef<Engine::Text> _stageTitle;
    // Active only while the chosen deck's bonus is above 0.
    Engine::ObjectRef<Engine::GameObject> _eventSpecialBonusView;
    Engine::ObjectRef<Engine::Text> _eventSpecialBonusText;
    Engine::ObjectRef<Engine::Text> _deckNumberText;
    Engine::ObjectRef<Engine::Text> _deckNameText;
    Engine::ObjectRef<ButtonBase> _deckSkillButton;
    Engine::ObjectRef<ButtonBase> _deckEditButton;
    Engine::ObjectRef<Engine::Transform> _deckSelectScrollerArea;
    Engine::ObjectRef<DeckPicker> _deckSelectScrollerTemplate;
    // The live picker, whose current deck is the one shown, edited and played with. It can be
    // null, so the handlers test it first.
    Engine::ObjectRef<DeckPicker> _deckSelectScroller;
    Engine::ObjectRef<Engine::Text> _apCostText;
    Engine::ObjectRef<ButtonBase> _startStageButon;
    Engine::ObjectRef<Engine::GameObject> _teamArea;
    Engine::ObjectRef<Components::MissionIcon> _missionIconTemplate;
    Engine::ObjectRef<Engine::Transform> _missionArea;
    // Clones in mission order; a clone that failed is left out, so the size may be below three.
    std::vector<Engine::ObjectRef<Components::MissionIcon>> _missionIconList;
    Engine::ObjectRef<ButtonBase> _missionDetailButton;
    // Set once by Initialize from the checked parameter; the handlers build their scene parameters
    // from it.
    Logic::Stage _stage;
    // True until the first entry animation, which needs no refresh of the picker.
    bool _firestView = true;

    // Both getters lend a pointer that may be null; the caller does not own it.
    [[nodiscard]] ButtonBase* StartStageButon() const { return _startStageButon.Get(); }
    [[nodiscard]] Engine::GameObject* TeamArea() const { return _teamArea.Get(); }

    using PrefabSceneRoot::Create;
    // The using line keeps the base's other Create overloads visible, which this override would
    // otherwise hide.
    void Create(std::shared_ptr<SceneChangeParam::QuestParam> param) override;
    // The callback runs when the background load has ended, with or without a picture. It does not
    // run for a rejected parameter, which sends the player to "mypage".
    void Initialize(const std::shared_ptr<SceneChangeParam::QuestParam>& param,
                    std::function<void()> callback);
    // Needs _stage to be filled, as the texts, icons and background name are read from it.
    void CreateUi(std::function<void()> callback);
    // Changes texts and the bonus view only; it neither selects nor stores the deck.
    void ShowCurrentDeckInfo(const Deck& deck);
    void OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam& param) override;
    void OnClickFooterBackButton();
    void OnClickMissionDetail();
    void OnClickDeckSkill();
    void OnClickDeckEdit();
    void OnClickStart();

protected:
    void OnDestroy() override;

private:
    // Given by the picker's event when CreateUi adds the listener, and needed to remove it in
    // OnDestroy.
    Engine::ListenerToken _deckChanged = 0;

public:
    // Names every ref field of the page, so a new one belongs here as well. RunTime marks the
    // three that are filled with clones while the page runs; plain values such as _stage are not
    // listed.
    static constexpr auto REFS = Engine::Refs(
        &QuestStageDetailScene::_backgroundImage, &QuestStageDetailScene::_backgroundScaler,
        &QuestStageDetailScene::_placeName, &QuestStageDetailScene::_syncroTalkTemplate,
        &QuestStageDetailScene::_stageSynchroArea, &QuestStageDetailScene::_syncroArea,
        &QuestStageDetailScene::_syncroGaugeTemplate, Engine::RunTime(&QuestStageDetailScene::_syncroGauge),
        &QuestStageDetailScene::_missionDetailPopupTemplate, &QuestStageDetailScene::_stageTitle,
        &QuestStageDetailScene::_eventSpecialBonusView, &QuestStageDetailScene::_eventSpecialBonusText,
        &QuestStageDetailScene::_deckNumberText, &QuestStageDetailScene::_deckNameText,
        &QuestStageDetailScene::_deckSkillButton, &QuestStageDetailScene::_deckEditButton,
        &QuestStageDetailScene::_deckSelectScrollerArea, &QuestStageDetailScene::_deckSelectScrollerTemplate,
        Engine::RunTime(&QuestStageDetailScene::_deckSelectScroller), &QuestStageDetailScene::_apCostText,
        &QuestStageDetailScene::_startStageButon, &QuestStageDetailScene::_teamArea,
        &QuestStageDetailScene::_missionIconTemplate, &QuestStageDetailScene::_missionArea,
        Engine::RunTime(&QuestStageDetailScene::_missionIconList),
        &QuestStageDetailScene::_missionDetailButton);
};

}  // namespace Page::Quest
