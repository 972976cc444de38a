/*
 * Fills the confirmation body from one reward and the player's current tickets, skipping the texts
 * whose references are empty; it just displays, and the trade itself is left to the tile that
 * opened it.
 */
#include "pages/shop/ShopTicketExchangeConfirmPopup.h"

#include <string>

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "model/IconMaker.h"
#include "pages/shop/ShopTicketExchange.h"

namespace Page::Shop {

void ShopTicketExchangeConfirmPopup::Create(const DTO::DTOExchangeDetail& detail, int ticketId) {
    if (auto* text = confirmText.Get())
        text->SetText(Engine::Format("「{0}」と交換しますか？", ShopTicketExchange::RewardName(detail)));
    ShopTicketExchange::ShowReward(detail, itemImage.Get(), itemName.Get());
    ShopTicketExchange::SetLimitLine(exchangeLimit.Get(), ticketId, detail);
    const int held = ShopTicketExchange::HeldCount(ticketId);
    if (auto* text = ticketNumberBefore.Get()) text->SetText(std::to_string(held));
    // Holding 10 at a cost of 3 shows "7 (-3)"; holding 2 shows "-" and the shortage message.
    // Holding exactly 3 is enough.
    const bool short_ = held < detail.cost;
    if (auto* text = ticketNumberAfter.Get())
        text->SetText(short_ ? std::string("-")
                             : Engine::Format("{0} (-{1})", held - detail.cost, detail.cost));
    if (auto* message = ticketShortMessage.Get()) message->SetActive(short_);
}

}  // namespace Page::Shop
