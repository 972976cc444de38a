/*
 * Instantiates the "exchange/trade" endpoint and defines the JSON fields its post carries.
 */
#include "net/api/messages/TicketExchange.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::TicketExchange)

namespace API {

ENGINE_JSON_RECORD_DEFINE(TicketExchangePost, ticketId, detailId, number)

}  // namespace API

API::TicketExchange::TicketExchange() = default;
API::TicketExchange::~TicketExchange() = default;
