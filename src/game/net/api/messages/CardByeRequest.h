/*
 * Describes the card/sell call: a list of card ids goes out, and an answer with no fields beyond
 * ResponseBase comes back.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// One post can name several cards; the list starts empty, so the sender fills it before sending.
struct CardByePost {
    std::vector<int> userCardIdList;
};
ENGINE_JSON_RECORD_DECLARE(CardByePost)

class CardByeResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(CardByeResponse, ResponseBase)

// "card/sell": parts with cards.
class CardByeRequest final : public Zelvin::Networking::API::JsonAPIRequest<CardByePost, CardByeResponse> {
public:
    CardByeRequest();
    ~CardByeRequest() override;

    static constexpr std::string_view API_NAME = "card/sell";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::CardByeRequest)
