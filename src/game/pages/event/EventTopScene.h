#pragma once

#include "Core/Object.h"
#include "masterdata/records/DTOEventMaster.h"
#include "scene/SceneRoot.h"

namespace Page::Event {

// The page "event/story/top": the bars, then the story event's own top layout from its bundle,
// and the event login's rewards once.
class EventTopScene : public Engine::Copyable<EventTopScene, Zelvin::Game::Scene::PrefabSceneRoot<>> {
public:
    using PrefabSceneRoot::Create;
    void Create() override;
    void CreateUi();

    int _eventType = 0;
    int _eventId = 0;
    DTO::DTOEventMaster eventMaster;
};

}  // namespace Page::Event
