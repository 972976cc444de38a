/*
 * Reads the player's tickets and past exchanges from LocalData::User and combines them with a
 * reward's master data into counts, texts and icons. Nothing is cached here, so a caller sees new
 * numbers by asking again after the user data changes.
 */
#include "pages/shop/ShopTicketExchange.h"

#include <algorithm>
#include <string>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Text/Format.h"
#include "Time/DateTime.h"
#include "UI/Text.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/User.h"

namespace Page::Shop {

// A missing user, missing exchange data and a missing row all read as 0. Rows may be null, and the
// first match wins.
int ShopTicketExchange::HeldCount(int ticketId) {
    const auto& user = LocalData::User;
    if (!user || !user->Exchange) return 0;
    for (const auto& row : user->Exchange->Ticket)
        if (row && row->masterId == ticketId) return row->number;
    return 0;
}

int ShopTicketExchange::ExchangedCount(int ticketId, int detailId) {
    const auto& user = LocalData::User;
    if (!user || !user->Exchange) return 0;
    for (const auto& row : user->Exchange->Detail)
        if (row && row->ticketId == ticketId && row->masterId == detailId) return row->quantity;
    return 0;
}

// With a limit of 5, 3 exchanges leave 2 and 7 leave 0. A reward without a limit (0) also gives 0,
// so callers must test upperLimit first.
int ShopTicketExchange::Remaining(int ticketId, const DTO::DTOExchangeDetail& detail) {
    return std::max(0, detail.upperLimit - ExchangedCount(ticketId, detail.id));
}

std::string ShopTicketExchange::LimitToText(const DTO::DTOExchangeTicket& ticket) {
    const auto end = Engine::DateTime::TryParse(ticket.endAt);
    // An end that cannot be parsed is shown as the default DateTime instead of failing.
    return (end ? *end : Engine::DateTime()).ToString("交換期限 yyyy/M/d HH:mmまで");
}

std::string ShopTicketExchange::RewardName(const DTO::DTOExchangeDetail& detail) {
    return IconMaker::GetItemName(detail.assetId, detail.referenceId, 0);
}

void ShopTicketExchange::ShowReward(const DTO::DTOExchangeDetail& detail, Engine::Image* image,
                                    Engine::Text* name) {
    IconMaker::MakeIcon(detail.assetId, std::to_string(detail.referenceId), image);
    if (name) name->SetText(RewardName(detail));
}

void ShopTicketExchange::SetLimitLine(Engine::Text* line, int ticketId,
                                      const DTO::DTOExchangeDetail& detail) {
    if (!line) return;
    auto* parent = line->GetTransform()->Parent();
    if (detail.upperLimit <= 0) {
        if (parent) parent->GetGameObject()->SetActive(false);
        return;
    }
    // Switched on again explicitly, since an earlier reward without a limit may have hidden the
    // same line.
    if (parent) parent->GetGameObject()->SetActive(true);
    const int remaining = Remaining(ticketId, detail);
    line->SetText(Engine::Format("<size=11>あと</size> <color={0}>{1}</color> 個",
                                 remaining == 0 ? "red" : "green", remaining));
}

}  // namespace Page::Shop
