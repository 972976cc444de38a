#pragma once

#include <string>

#include "masterdata/records/DTOExchangeDetail.h"
#include "masterdata/records/DTOExchangeTicket.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Page::Shop {

// The medal exchange's reading of the player and its texts.
class ShopTicketExchange {
public:
    ShopTicketExchange() = delete;

    // Tickets of `ticketId` the player holds (0 without a row).
    [[nodiscard]] static int HeldCount(int ticketId);
    // Exchanges of the reward `detailId` of the ticket made so far.
    [[nodiscard]] static int ExchangedCount(int ticketId, int detailId);
    // Exchanges left of a limited reward (never below 0).
    [[nodiscard]] static int Remaining(int ticketId, const DTO::DTOExchangeDetail& detail);
    // "交換期限 yyyy/M/d HH:mmまで" of the ticket's end.
    [[nodiscard]] static std::string LimitToText(const DTO::DTOExchangeTicket& ticket);
    // The reward's name, and its icon and name shown.
    [[nodiscard]] static std::string RewardName(const DTO::DTOExchangeDetail& detail);
    static void ShowReward(const DTO::DTOExchangeDetail& detail, Engine::Image* image, Engine::Text* name);
    // The limit line: red at 0 left, green otherwise; the line's parent is hidden without a limit.
    static void SetLimitLine(Engine::Text* line, int ticketId, const DTO::DTOExchangeDetail& detail);
};

}  // namespace Page::Shop
