#pragma once

#include <functional>
#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOStoryEventMaster.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Page::Event {

// One episode on the story map: its frame (locked or open), its label, the new mark, the lock with
// its price; a tap hands the icon's current open state to the page.
class EventStoryMapIcon : public Engine::Copyable<EventStoryMapIcon, Engine::Behaviour> {
public:
    using OnClick = std::function<void(bool isOpen)>;

    int masterId = 0;
    Engine::ObjectRef<Engine::Image> frameImage;
    Engine::ObjectRef<Engine::Text> episodeName;
    Engine::ObjectRef<Engine::GameObject> newIcon;
    Engine::ObjectRef<Engine::GameObject> lockObject;
    Engine::ObjectRef<Engine::Text> needNum;
    std::shared_ptr<Engine::Sprite> lockFrameSprite;
    std::shared_ptr<Engine::Sprite> unlockFrameSprite;
    int eventId = 0;
    bool isOpen = false;
    OnClick onClickAction;

    void Initialize(int eventId, const DTO::DTOStoryEventMaster& storyMaster, bool isOpen, bool isNew,
                    OnClick onClickAction);
    void SetEpisodeOpenDisplay();
    [[nodiscard]] int MasterId() const { return masterId; }

    static constexpr int OPENS_WITH_TICKETS = 3;
    static constexpr auto REFS =
        Engine::Refs(&EventStoryMapIcon::frameImage, Engine::Optional(&EventStoryMapIcon::episodeName),
                     Engine::Optional(&EventStoryMapIcon::newIcon), &EventStoryMapIcon::lockObject,
                     &EventStoryMapIcon::needNum);
};

}  // namespace Page::Event
