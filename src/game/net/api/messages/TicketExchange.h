/*
 * Declares the typed request that posts a ticket id, a detail id and a number to "exchange/trade".
 * The answer type adds no field of its own, so all it carries comes from ResponseBase.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct TicketExchangePost {
    // The zero defaults give a field the caller leaves out a defined value.
    int ticketId = 0;
    int detailId = 0;
    int number = 0;
};
ENGINE_JSON_RECORD_DECLARE(TicketExchangePost)

class TicketExchangeResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(TicketExchangeResponse, ResponseBase)

// "exchange/trade": trades exchange tickets.
class TicketExchange final
    : public Zelvin::Networking::API::JsonAPIRequest<TicketExchangePost, TicketExchangeResponse> {
public:
    TicketExchange();
    ~TicketExchange() override;

    static constexpr std::string_view API_NAME = "exchange/trade";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::TicketExchange)
