/*
 * Describes the card/talentByItem call, which reuses CardTalentPost and CardTalentResponse from
 * the by-card request. Both requests therefore share one JsonAPIRequest base type and differ in
 * their path.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/CardTalentByCardRequest.h"

namespace API {

// "card/talentByItem": raises a card's talent with items.
class CardTalentByItemRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<CardTalentPost, CardTalentResponse> {
public:
    CardTalentByItemRequest();
    ~CardTalentByItemRequest() override;

    static constexpr std::string_view API_NAME = "card/talentByItem";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::CardTalentByItemRequest)
