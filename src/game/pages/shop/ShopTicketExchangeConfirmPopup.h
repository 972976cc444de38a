/*
 * Declares a popup body whose parts are references filled in one pass by Create; it stores neither
 * the reward nor the ticket, so changed numbers need another Create.
 */
#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOExchangeDetail.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Page::Shop {

// The body of "メダル交換" before a trade: the reward, its limit and the tickets before and after.
class ShopTicketExchangeConfirmPopup
    : public Engine::Copyable<ShopTicketExchangeConfirmPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> confirmText;
    Engine::ObjectRef<Engine::Image> itemImage;
    Engine::ObjectRef<Engine::Text> itemName;
    // Needs a parent of its own: for a reward without a limit the whole parent is hidden, with
    // everything else in it.
    Engine::ObjectRef<Engine::Text> exchangeLimit;
    Engine::ObjectRef<Engine::Text> ticketNumberBefore;
    // Shows "-" instead of a negative balance when tickets are short.
    Engine::ObjectRef<Engine::Text> ticketNumberAfter;
    Engine::ObjectRef<Engine::GameObject> ticketShortMessage;

    void Create(const DTO::DTOExchangeDetail& detail, int ticketId);

    // Names each reference field above; keep the two in step.
    static constexpr auto REFS = Engine::Refs(
        &ShopTicketExchangeConfirmPopup::confirmText, &ShopTicketExchangeConfirmPopup::itemImage,
        &ShopTicketExchangeConfirmPopup::itemName, &ShopTicketExchangeConfirmPopup::exchangeLimit,
        &ShopTicketExchangeConfirmPopup::ticketNumberBefore,
        &ShopTicketExchangeConfirmPopup::ticketNumberAfter,
        &ShopTicketExchangeConfirmPopup::ticketShortMessage);
};

}  // namespace Page::Shop
