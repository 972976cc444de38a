#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine
class Icon;

namespace Page::Gacha {

class GachaTicketPopupCell;

// The ticket expiry list of a gacha's ticket: every live ticket with its time left, or a note that
// none is held.
class GachaTicketPopup : public Engine::Copyable<GachaTicketPopup, Engine::Behaviour> {
public:
    static constexpr const char* NO_TICKET_FORMAT = "{0}は所持していません";

    Engine::ObjectRef<Engine::GameObject> _ticketList;
    Engine::ObjectRef<Engine::Transform> _contentArea;
    Engine::ObjectRef<GachaTicketPopupCell> _cellTemplate;
    Engine::ObjectRef<Engine::GameObject> _noTicket;
    Engine::ObjectRef<Icon> _icon;
    Engine::ObjectRef<Engine::Transform> _iconFrame;
    Engine::ObjectRef<Engine::Text> text;

    void Initialize(int gachaId, int ticketId);

    static constexpr auto REFS =
        Engine::Refs(&GachaTicketPopup::_ticketList, &GachaTicketPopup::_contentArea,
                     &GachaTicketPopup::_cellTemplate, &GachaTicketPopup::_noTicket, &GachaTicketPopup::_icon,
                     &GachaTicketPopup::_iconFrame, &GachaTicketPopup::text);
};

}  // namespace Page::Gacha
