#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "net/api/Gift.h"

namespace Engine {
class Text;
}

namespace Components {

// Body of the gift arrival popup on the home screen: how many friends sent gifts and the friend
// points before and after they arrived.
class FriendGiftRecievePopup : public Engine::Copyable<FriendGiftRecievePopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _count, _beforePointNumText, _afterPointNumText, _differencePointNumText;

    // The player's friend points already include the arrival.
    void SetData(const API::Gift& gift);

    static constexpr auto REFS = Engine::Refs(
        &FriendGiftRecievePopup::_count, &FriendGiftRecievePopup::_beforePointNumText,
        &FriendGiftRecievePopup::_afterPointNumText, &FriendGiftRecievePopup::_differencePointNumText);
};

}  // namespace Components
