/*
 * Fills one row of the ticket list and opens the reward page of that row's ticket on a tap. Create
 * stores the ticket id, and ExchangeTicketDetail reads it only when the tap comes.
 */
#include "pages/shop/ShopTicketExchangeItem.h"

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Text.h"
#include "pages/shop/ShopTicketExchange.h"
#include "pages/shop/ShopTopScene.h"
#include "scene/params/TicketExchangeParam.h"
#include "ui/ButtonBase.h"

namespace Page::Shop {

void ShopTicketExchangeItem::Create(const DTO::DTOExchangeTicket& ticket) {
    GetGameObject()->SetActive(true);
    if (auto* text = name.Get()) text->SetText(Engine::Format("{0}交換所", ticket.name));
    if (auto* text = ticketNumber.Get())
        text->SetText(std::to_string(ShopTicketExchange::HeldCount(ticket.id)));
    if (auto* text = limitTo.Get()) text->SetText(ShopTicketExchange::LimitToText(ticket));
    ticketId = ticket.id;
    if (auto* tap = button.Get()) {
        // Create can run again on a row that the scroller reuses; without this, one tap would open
        // the page once for each earlier fill.
        tap->onClick.RemoveAllListeners();
        tap->onClick.AddListener([self = Engine::ObjectRef<ShopTicketExchangeItem>(this)] {
            if (auto* row = self.Get()) row->ExchangeTicketDetail();
        });
    }
}

void ShopTicketExchangeItem::ExchangeTicketDetail() {
    auto param = std::make_shared<SceneChangeParam::TicketExchangeParam>();
    // The detail page's Create reads this id to choose its rewards.
    param->ticketId = ticketId;
    GoToLoadedPage("ticket_exchange/detail", "ticket_exchange/detail/MainContent", param);
}

}  // namespace Page::Shop
