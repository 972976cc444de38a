#include "net/api/messages/TicketExchange.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::TicketExchange)
