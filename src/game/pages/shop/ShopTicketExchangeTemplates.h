#pragma once

#include <string_view>

namespace Page::Shop {

// The medal exchange's page bundles name these templates.
inline constexpr std::string_view EXCHANGE_LIST_TEMPLATE = "page/ticket_exchange/MainContent";
inline constexpr std::string_view EXCHANGE_DETAIL_TEMPLATE = "page/ticket_exchange/detail/MainContent";

void RegisterShopTicketExchangeTemplates();

}  // namespace Page::Shop
