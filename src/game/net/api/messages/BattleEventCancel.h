/*
 * Declares the request that cancels an event rehearsal, with its post and answer records. The post
 * holds just the event id, and the same id is used again when the answer arrives.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/EventIdHooks.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct BattleEventCancelPost {
    int eventId = 0;
};
ENGINE_JSON_RECORD_DECLARE(BattleEventCancelPost)

class BattleEventCancelResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(BattleEventCancelResponse, ResponseBase)

// "battle/eventstory/cancel": gives up an event rehearsal.
class BattleEventCancel final
    : public Zelvin::Networking::API::JsonAPIRequest<BattleEventCancelPost, BattleEventCancelResponse> {
public:
    BattleEventCancel();
    ~BattleEventCancel() override;

    static constexpr std::string_view API_NAME = "battle/eventstory/cancel";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    // The id comes from the request's own post: a cancel sent with eventId 12 stamps the answer
    // with 12. The helper's status is returned unchanged, so its error makes the answer
    // unreadable.
    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              BattleEventCancelResponse& response) override {
        return Detail::StampEventBattle(response.User, postData().eventId);
    }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::BattleEventCancel)
