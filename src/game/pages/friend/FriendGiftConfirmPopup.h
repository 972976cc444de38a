#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Text;
}

namespace Page::Friend {

// The body shown after gifts were sent: the note and the friend points before, after and gained.
class FriendGiftConfirmPopup : public Engine::Copyable<FriendGiftConfirmPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> userComment, prevPt, nextPt, plusPt;

    void Create(const std::string& comment, int prevPoint, int nextPoint);

    static constexpr auto REFS =
        Engine::Refs(&FriendGiftConfirmPopup::userComment, &FriendGiftConfirmPopup::prevPt,
                     &FriendGiftConfirmPopup::nextPt, &FriendGiftConfirmPopup::plusPt);
};

}  // namespace Page::Friend
