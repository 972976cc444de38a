#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Object.h"
#include "masterdata/records/DTOEventMaster.h"
#include "masterdata/records/DTOEventPointReward.h"
#include "model/User.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace API::Event {
struct EventPoint;
}
namespace Logic {
struct Raid;
}
class ButtonBase;
class Icon;

namespace Page::Event {

// The story event's own top layout: period, points, rank, the next rewards, tickets, the
// challenge badge, the running event rehearsal and the buttons into the event.
class EventStoryTopPage : public Engine::Copyable<EventStoryTopPage, Zelvin::Game::Scene::PrefabSceneRoot<>> {
public:
    Engine::ObjectRef<Engine::Text> _eventdateText;
    Engine::ObjectRef<Engine::GameObject> _challengeBadge;
    Engine::ObjectRef<Engine::Text> _eventPt;
    Engine::ObjectRef<Engine::Text> _nextRewardPt;
    Engine::ObjectRef<Engine::GameObject> _nextRewardIcon;
    Engine::ObjectRef<Engine::Text> _pickupRewardPt;
    Engine::ObjectRef<Engine::GameObject> _pickupRewardIcon;
    Engine::ObjectRef<Engine::Text> _rankingPt;
    Engine::ObjectRef<Engine::Text> _ticketNumber;
    Engine::ObjectRef<Engine::GameObject> _reheasal;
    Engine::ObjectRef<ButtonBase> _reheasalButton;
    Engine::ObjectRef<Engine::Text> _remainingTimeText;
    Engine::ObjectRef<ButtonBase> _howToButton;
    Engine::ObjectRef<ButtonBase> _challengeButton;
    Engine::ObjectRef<ButtonBase> _spesialStatusButton;
    Engine::ObjectRef<ButtonBase> _rewardPageButton;
    Engine::ObjectRef<ButtonBase> _rankingPageButton;
    Engine::ObjectRef<ButtonBase> _storyButton;
    Engine::ObjectRef<ButtonBase> _questButton;
    Engine::ObjectRef<Icon> _icon;
    ::User::EventStatus _eventStatus;
    DTO::DTOEventMaster eventMaster;
    bool _isReceivableChallange = false;

    // Fills the layout for the story event and calls `callback` at once; `eventPoint` is the
    // player's ranking row (none: the rank reads "-").
    void Initialize(std::function<void()> callback, const API::Event::EventPoint* eventPoint);
    [[nodiscard]] std::shared_ptr<Logic::Raid> GetEventRehaersal() const;
    void SetRehaersalButton(const std::shared_ptr<Logic::Raid>& raid);

    // The first reward strictly above `points` (isPickup 1 only when `pickup`); an all-zero row
    // when none is.
    [[nodiscard]] static DTO::DTOEventPointReward NextReward(int points, bool pickup);
    // The story tickets of the event the player holds: only the event's own item counts.
    [[nodiscard]] static int TicketCount(int eventId);

    void OnClickHowTo();
    void OnClickChallenge();
    void OnClickRewardPage();
    void OnClickRankingPage();
    void OnClickStory();
    void OnClickQuest();
    void OnClickRehearsal();

    static constexpr auto REFS = Engine::Refs(
        &EventStoryTopPage::_eventdateText, &EventStoryTopPage::_challengeBadge, &EventStoryTopPage::_eventPt,
        &EventStoryTopPage::_nextRewardPt, &EventStoryTopPage::_nextRewardIcon,
        &EventStoryTopPage::_pickupRewardPt, &EventStoryTopPage::_pickupRewardIcon,
        &EventStoryTopPage::_rankingPt, &EventStoryTopPage::_ticketNumber, &EventStoryTopPage::_reheasal,
        &EventStoryTopPage::_reheasalButton, &EventStoryTopPage::_remainingTimeText,
        &EventStoryTopPage::_howToButton, &EventStoryTopPage::_challengeButton,
        &EventStoryTopPage::_spesialStatusButton, &EventStoryTopPage::_rewardPageButton,
        &EventStoryTopPage::_rankingPageButton, &EventStoryTopPage::_storyButton,
        &EventStoryTopPage::_questButton, &EventStoryTopPage::_icon);

private:
    void PlaceReward(Engine::GameObject* under, const DTO::DTOEventPointReward& reward);
};

}  // namespace Page::Event
