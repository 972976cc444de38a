/*
 * Fills the popup body after a trade, using the shared ShopTicketExchange helpers for the reward's
 * name, picture and limit line; a text reference that is unset is skipped or passed on as null.
 */
#include "pages/shop/ShopTicketExchangeResultPopup.h"

#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/shop/ShopTicketExchange.h"

namespace Page::Shop {

void ShopTicketExchangeResultPopup::Create(const DTO::DTOExchangeDetail& detail, int ticketId) {
    if (auto* text = resultText.Get())
        text->SetText(Engine::Format("「{0}」と交換しました", ShopTicketExchange::RewardName(detail)));
    ShopTicketExchange::ShowReward(detail, itemImage.Get(), itemName.Get());
    ShopTicketExchange::SetLimitLine(exchangeLimit.Get(), ticketId, detail);
}

}  // namespace Page::Shop
