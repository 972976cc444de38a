#pragma once

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "masterdata/records/DTOExchangeTicket.h"

namespace Engine {
class Text;
}
class ButtonBase;

namespace Page::Shop {

// One held ticket of the medal exchange's list: its exchange, the count held and the end.
class ShopTicketExchangeItem : public Engine::Copyable<ShopTicketExchangeItem, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Text> name;
    Engine::ObjectRef<Engine::Text> ticketNumber;
    Engine::ObjectRef<Engine::Text> limitTo;
    Engine::ObjectRef<ButtonBase> button;
    int ticketId = 0;

    void Create(const DTO::DTOExchangeTicket& ticket);
    void ExchangeTicketDetail();

    static constexpr auto REFS =
        Engine::Refs(&ShopTicketExchangeItem::name, &ShopTicketExchangeItem::ticketNumber,
                     &ShopTicketExchangeItem::limitTo, &ShopTicketExchangeItem::button);
};

}  // namespace Page::Shop
