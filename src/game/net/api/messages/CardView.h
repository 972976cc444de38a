/*
 * Describes the memory/card/viewBulk call, whose answer adds no fields to ResponseBase.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Memory {

// Names a character and not single cards, so a sender cannot limit the call to some of that
// character's cards.
struct CardPost {
    int charaId = 0;
};
ENGINE_JSON_RECORD_DECLARE(CardPost)

class CardResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(CardResponse, ResponseBase)

// "memory/card/viewBulk": marks a character's cards as viewed.
class CardView final : public Zelvin::Networking::API::JsonAPIRequest<CardPost, CardResponse> {
public:
    CardView();
    ~CardView() override;

    static constexpr std::string_view API_NAME = "memory/card/viewBulk";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Memory

CLIENT_ENDPOINT_EXTERN(::API::Memory::CardView)
