/*
 * Describes the card/talentByCard call and owns the post and response records that
 * CardTalentByItemRequest also uses.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// Shared by two endpoints: a field added or renamed here changes the card/talentByItem post as
// well. The target card and the cards to spend are kept in separate fields.
struct CardTalentPost {
    int userCardId = 0;
    std::vector<int> spendUserCardIdList;
    int count = 0;
};
ENGINE_JSON_RECORD_DECLARE(CardTalentPost)

class CardTalentResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(CardTalentResponse, ResponseBase)

// "card/talentByCard": raises a card's talent with duplicate cards.
class CardTalentByCardRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<CardTalentPost, CardTalentResponse> {
public:
    CardTalentByCardRequest();
    ~CardTalentByCardRequest() override;

    static constexpr std::string_view API_NAME = "card/talentByCard";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::CardTalentByCardRequest)
