/*
 * Describes the card/train call, which posts one card with a point amount and is answered by the
 * shared UserResponse.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/UserResponse.h"

namespace API {

// An unfilled post names card 0 with 0 points, so set both fields before sending.
struct CardLevelUpPost {
    int userCardId = 0;
    int point = 0;
};
ENGINE_JSON_RECORD_DECLARE(CardLevelUpPost)

// "card/train": levels a card up with training points.
class CardLevelUpRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<CardLevelUpPost, UserResponse> {
public:
    CardLevelUpRequest();
    ~CardLevelUpRequest() override;

    static constexpr std::string_view API_NAME = "card/train";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::CardLevelUpRequest)
