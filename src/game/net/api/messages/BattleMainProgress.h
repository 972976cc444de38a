/*
 * Declares the parameterless request for the main rehearsal progress and the answer record that
 * BattleEventProgress shares. The answer adds no members to ResponseBase, so what the server
 * reports arrives through the base's members.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/NullPost.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// A type of its own although it adds nothing, so the request templates are instantiated for this
// answer separately from other endpoints.
class BattleMainProgressResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(BattleMainProgressResponse, ResponseBase)

// "battle/main/progress": the rehearsal progress, asked at login.
class BattleMainProgress final
    : public Zelvin::Networking::API::JsonAPIRequest<Zelvin::Networking::API::NullPost,
                                                     BattleMainProgressResponse> {
public:
    BattleMainProgress();
    ~BattleMainProgress() override;

    static constexpr std::string_view API_NAME = "battle/main/progress";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::BattleMainProgress)
