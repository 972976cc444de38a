#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "masterdata/records/DTOStoryEventMaster.h"
#include "model/User.h"
#include "scene/SceneRoot.h"
#include "scene/params/EventStoryParam.h"

namespace Engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Page::Event {

class EventStoryMapIcon;
class EventStoryOpenStoryConfirmPopup;

// The page "event/story/storymap": the event's map from its bundle, one icon per episode; open
// episodes play, the next one opens with story tickets, strictly in order.
class EventStoryMapScene
    : public Engine::Copyable<EventStoryMapScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::EventStoryParam>> {
public:
    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::EventStoryParam> param) override;

    Engine::ObjectRef<Engine::ScrollRect> episodeScroll;
    Engine::ObjectRef<Engine::Text> ticketNumber;
    Engine::ObjectRef<EventStoryOpenStoryConfirmPopup> confirmTemplate;
    int eventId = 0;
    int ticketNum = 0;
    ::User::EventMemory eventMemory;

    void CreateEpisodeObject();
    void UpdateTicketNum();
    [[nodiscard]] std::vector<int> GetNextStoryIds(
        const std::vector<DTO::DTOStoryEventMaster>& episodes) const;
    void PlayStory(const DTO::DTOStoryEventMaster& episode);
    void OpenConfirm(const DTO::DTOStoryEventMaster& episode, EventStoryMapIcon& icon);
    void OpenResult(const DTO::DTOStoryEventMaster& episode);
    void OpenError(const std::string& message);

    // The open row of episode `masterId` in the page's copy of the progress; null when not open.
    [[nodiscard]] const ::User::EventStory* OpenRow(int masterId) const;
    [[nodiscard]] bool OpenRequestInFlight() const { return _opening; }

    static constexpr auto REFS =
        Engine::Refs(&EventStoryMapScene::episodeScroll, &EventStoryMapScene::ticketNumber,
                     &EventStoryMapScene::confirmTemplate);

private:
    void OnIconClick(const DTO::DTOStoryEventMaster& episode, Engine::ObjectRef<EventStoryMapIcon> icon,
                     bool isOpen);
    void SendOpen(const DTO::DTOStoryEventMaster& episode, Engine::ObjectRef<EventStoryMapIcon> icon,
                  Engine::ObjectRef<Engine::GameObject> popup);
    Engine::ObjectRef<Engine::GameObject> _map;
    bool _opening = false;
};

}  // namespace Page::Event
