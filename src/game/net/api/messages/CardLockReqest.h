/*
 * Describes the card/lock call, which posts one card id and is answered by the shared
 * UserResponse.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/UserResponse.h"

namespace API {

// Carries no wanted lock state, so locking and unlocking a card send the same post.
struct CardLockPost {
    int userCardId = 0;
};
ENGINE_JSON_RECORD_DECLARE(CardLockPost)

// "card/lock": locks or unlocks a card.
class CardLockReqest final : public Zelvin::Networking::API::JsonAPIRequest<CardLockPost, UserResponse> {
public:
    CardLockReqest();
    ~CardLockReqest() override;

    static constexpr std::string_view API_NAME = "card/lock";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::CardLockReqest)
