/*
 * Describes the deck/attribute call, which posts a team and its label and gets an answer with no
 * fields beyond ResponseBase.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// The team is given by masterId and deckNo together; attribute is the new label, sent as a plain
// int with no range check here.
struct LabelPost {
    int masterId = 0;
    int deckNo = 0;
    int attribute = 0;
};
ENGINE_JSON_RECORD_DECLARE(LabelPost)

class LabelResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(LabelResponse, ResponseBase)

// "deck/attribute": sets a team's attribute label.
class DeckLabelRequest final : public Zelvin::Networking::API::JsonAPIRequest<LabelPost, LabelResponse> {
public:
    DeckLabelRequest();
    ~DeckLabelRequest() override;

    static constexpr std::string_view API_NAME = "deck/attribute";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::DeckLabelRequest)
