#pragma once

#include <functional>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/UIEventBase.h"

class AnimationController;
class EventRehearsalBand;
namespace Components {
class CountDownTimeText;
}
class InGameExpText;
class JewelBoard;
class SynchroGauge;
class SyncroIconList;
namespace InGame {
class DeckController;
}
namespace Engine {
class Text;
class Transform;
}  // namespace Engine

// The head-up display of the practice play: its phase layouts and the UI steps of the turn
// scripts that the HUD answers. Every step it answers calls back exactly once, also when a
// widget or an icon is missing.
class InGameUIManager : public Engine::Copyable<InGameUIManager, UIEventBase> {
public:
    enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3 };

    Engine::ObjectRef<Engine::GameObject> _turnCount;
    Engine::ObjectRef<Engine::Text> _turnCountText;
    Engine::ObjectRef<Engine::GameObject> _jewelBoard;
    Engine::ObjectRef<Engine::GameObject> _effect;
    Engine::ObjectRef<Engine::GameObject> _syncroTitle;
    Engine::ObjectRef<Engine::Text> _syncroTitleText;
    Engine::ObjectRef<SyncroIconList> _syncroIconList;
    Engine::ObjectRef<InGame::DeckController> _deckCtrl;
    Engine::ObjectRef<Engine::GameObject> _jewelIcon;
    Engine::ObjectRef<Engine::GameObject> _pauseButton;
    Engine::ObjectRef<Engine::GameObject> _guideObject;
    Engine::ObjectRef<Engine::GameObject> _fastButton;
    Engine::ObjectRef<Engine::Text> _guideText;
    Engine::ObjectRef<SynchroGauge> _syncroGaugePrefab;
    Engine::ObjectRef<Engine::Transform> _syncroGaugeArea;
    Engine::ObjectRef<SynchroGauge> _syncroGuage;
    Engine::ObjectRef<AnimationController> _syncroAnimationPrefab;
    Engine::ObjectRef<Engine::GameObject> _syncroAnimationArea;
    // The full-gauge effect, where the layout has one; the loaded skill background.
    Engine::ObjectRef<AnimationController> _syncroAnimation;
    Engine::ObjectRef<InGameExpText> _charaExp;
    Engine::ObjectRef<InGameExpText> _cardExp;
    // The event point set in use: the story event's, or the birthday event's.
    Engine::ObjectRef<InGameExpText> _eventPoint;
    Engine::ObjectRef<InGameExpText> _storyEventPoint;
    Engine::ObjectRef<InGameExpText> _birthdayEventPoint;
    Engine::ObjectRef<Engine::GameObject> _totalEventPoint;
    Engine::ObjectRef<Engine::GameObject> _totalStoryEventPoint;
    Engine::ObjectRef<Engine::GameObject> _totalBirthdayEventPoint;
    Engine::ObjectRef<Engine::Text> _totalEventPointText;
    Engine::ObjectRef<Engine::Text> _totalStoryEventPointText;
    Engine::ObjectRef<Engine::Text> _totalBirthdayEventPointText;
    Engine::ObjectRef<Engine::GameObject> _eventRehearsalButton;
    Engine::ObjectRef<Components::CountDownTimeText> _eventRehearsalButtonText;
    Engine::ObjectRef<EventRehearsalBand> _eventRehearsalBand;
    Engine::ObjectRef<Engine::GameObject> _skillBgAnimationArea;
    Engine::ObjectRef<Engine::GameObject> _skillBgAnimation;
    // The board the jewels land on (its counts are refreshed after each landing).
    Engine::ObjectRef<JewelBoard> _jewelBoardCounts;
    Callback _syncroCallback;

    void StartAnimation(InGameState::UIEventData eventData, Callback callback) override;

    // Once the cast is ready: the gauge, its effect, the partner icons, the deck, the totals.
    void Initialize();
    // The first turn ready: turn counter, board, guide and effect shown, the raid button by rule.
    void PrepareUI();
    // The next turn ready, behind the switch mask.
    void PrepareNext();
    void UpdateTotalEventPoint();
    void ShowGuide();
    void HideGuide();
    // The partner's name, in the colour of its attribute.
    void SetGuideText();
    // Fades `object` in while it slides 60 units into place from the side `direction` names.
    void ShowAnimation(Direction direction, Engine::GameObject* object);
    void ShowSyncroEffect();
    void HideAllUI();
    void InProgressUI();
    // The gauge follows the state; on the turn that filled it the full-gauge effect plays, then
    // the held SYNCROGUAGE step completes 2 s later in real time.
    void UpdateSyncroPoint();
    // "<size=34>3</size>/10": the turn in play of the turn limit.
    void UpdateTurnCount();
    void ShowEventRaidButton();
    void HideEventRaidButton();
    // Removes the band's content once the raid offer has closed.
    void HideEventRehearsalBand();

    static constexpr float JEWEL_STAGGER = 0.2f;  // real seconds between two flights
    static constexpr float JEWEL_SETTLE = 0.1f;   // real seconds after the last landing
    static constexpr float JEWEL_FLIGHT = 2.45f;  // scaled seconds of one flight's path
    static constexpr float JEWEL_SCALE = 50.0f;
    static constexpr float SYNCRO_HOLD = 2.0f;  // real seconds after the full-gauge effect
    static constexpr float GAUGE_TWEEN = 0.5f;  // scaled seconds of the gauge's move

    static constexpr const char* SKILL_BG_BUNDLE = "partial/animations/quest_skill/skill_bg_object_";
    static constexpr float SLIDE = 60.0f;
    static constexpr float SLIDE_TIME = 0.5f;

    static constexpr auto REFS = Engine::Refs(
        &InGameUIManager::_turnCount, &InGameUIManager::_jewelBoard, &InGameUIManager::_effect,
        &InGameUIManager::_syncroTitle, Engine::Optional(&InGameUIManager::_syncroTitleText),
        Engine::Optional(&InGameUIManager::_syncroIconList), Engine::Optional(&InGameUIManager::_deckCtrl),
        &InGameUIManager::_jewelIcon, &InGameUIManager::_pauseButton, &InGameUIManager::_guideObject,
        &InGameUIManager::_fastButton, Engine::Optional(&InGameUIManager::_guideText),
        Engine::Optional(&InGameUIManager::_syncroGaugePrefab),
        Engine::Optional(&InGameUIManager::_syncroGaugeArea), Engine::RunTime(&InGameUIManager::_syncroGuage),
        Engine::Optional(&InGameUIManager::_syncroAnimationPrefab),
        Engine::Optional(&InGameUIManager::_syncroAnimationArea),
        Engine::RunTime(&InGameUIManager::_syncroAnimation), Engine::Optional(&InGameUIManager::_charaExp),
        Engine::Optional(&InGameUIManager::_cardExp), Engine::RunTime(&InGameUIManager::_eventPoint),
        Engine::Optional(&InGameUIManager::_storyEventPoint),
        Engine::Optional(&InGameUIManager::_birthdayEventPoint),
        Engine::RunTime(&InGameUIManager::_totalEventPoint),
        Engine::Optional(&InGameUIManager::_totalStoryEventPoint),
        Engine::Optional(&InGameUIManager::_totalBirthdayEventPoint),
        Engine::RunTime(&InGameUIManager::_totalEventPointText),
        Engine::Optional(&InGameUIManager::_totalStoryEventPointText),
        Engine::Optional(&InGameUIManager::_totalBirthdayEventPointText),
        &InGameUIManager::_eventRehearsalButton,
        Engine::Optional(&InGameUIManager::_eventRehearsalButtonText),
        Engine::Optional(&InGameUIManager::_eventRehearsalBand),
        Engine::Optional(&InGameUIManager::_skillBgAnimationArea),
        Engine::RunTime(&InGameUIManager::_skillBgAnimation),
        Engine::Optional(&InGameUIManager::_jewelBoardCounts));

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DropItem(Callback callback);
    // One jewel's way to its board slot; `landed` runs once, at once when there is nothing to fly.
    void Fly(const Logic::Item& item, Callback landed);
    // A floating text's step: at once without the text.
    static void Float(InGameExpText* text, float value, Callback callback);
    void SyncroFull();
    // Loads and plays the chosen character's skill background animation, once the step is done.
    void LoadSkillBackground();
    void Subscribe();

    Engine::ListenerToken _syncroToken = 0;
    Engine::ListenerToken _stateToken = 0;
};
