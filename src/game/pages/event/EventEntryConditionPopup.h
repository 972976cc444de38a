#pragma once

#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine
class User;

namespace Page::Event {

// The entry conditions of the events, each with its check mark: every beginner challenge reward
// received, and a player level above 4. Whether the player may enter comes from the server.
class EventEntryConditionPopup : public Engine::Copyable<EventEntryConditionPopup, Engine::Behaviour> {
public:
    std::shared_ptr<Engine::Sprite> _checkOff;
    std::shared_ptr<Engine::Sprite> _checkOn;
    Engine::ObjectRef<Engine::Image> _challangeImg;
    Engine::ObjectRef<Engine::Image> _userRankImg;

    void Initialize();
    // The two marks for `user` (none: both off).
    void Initialize(const User* user);

    static constexpr int LEVEL_ABOVE = 4;
    static constexpr auto REFS =
        Engine::Refs(&EventEntryConditionPopup::_challangeImg, &EventEntryConditionPopup::_userRankImg);
};

}  // namespace Page::Event
