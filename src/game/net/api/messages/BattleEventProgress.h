/*
 * Declares the request for a story event's rehearsal progress. It posts an event id, which
 * BattleMainProgress does not, but shares that class's answer record.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/BattleMainProgress.h"
#include "net/api/messages/EventIdHooks.h"

namespace API {

struct BattleEventProgressPost {
    int eventId = 0;
};
ENGINE_JSON_RECORD_DECLARE(BattleEventProgressPost)

// "battle/eventstory/progress": the rehearsal progress of the running story event.
class BattleEventProgress final
    : public Zelvin::Networking::API::JsonAPIRequest<BattleEventProgressPost, BattleMainProgressResponse> {
public:
    BattleEventProgress();
    ~BattleEventProgress() override;

    static constexpr std::string_view API_NAME = "battle/eventstory/progress";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    // The shared answer record has no event id member of its own, so the posted one is handed to
    // the helper together with the answer's User.
    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              BattleMainProgressResponse& response) override {
        return Detail::StampEventBattle(response.User, postData().eventId);
    }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::BattleEventProgress)
