/*
 * Declares the result popup's body, a copyable behaviour whose references are set once on a
 * template. Create has to run on the copy that is shown, since it writes the texts and the
 * picture.
 */
#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOExchangeDetail.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Page::Shop {

// The body of "メダル交換" after a trade, from the merged player.
class ShopTicketExchangeResultPopup
    : public Engine::Copyable<ShopTicketExchangeResultPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> resultText;
    Engine::ObjectRef<Engine::Image> itemImage;
    Engine::ObjectRef<Engine::Text> itemName;
    // Refers to the text alone; the pale line around it is its parent object.
    Engine::ObjectRef<Engine::Text> exchangeLimit;

    void Create(const DTO::DTOExchangeDetail& detail, int ticketId);

    static constexpr auto REFS =
        Engine::Refs(&ShopTicketExchangeResultPopup::resultText, &ShopTicketExchangeResultPopup::itemImage,
                     &ShopTicketExchangeResultPopup::itemName, &ShopTicketExchangeResultPopup::exchangeLimit);
};

}  // namespace Page::Shop
