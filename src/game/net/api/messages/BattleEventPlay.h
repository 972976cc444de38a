/*
 * Declares the request that starts an event rehearsal. It borrows both records from BattleMainPlay
 * and differs from that class in its path and in the hook that stamps the answer.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/BattleMainPlay.h"
#include "net/api/messages/EventIdHooks.h"

namespace API {

// "battle/eventstory/play": starts an event rehearsal; the answer's event rehearsal rows carry the post's
// event id.
class BattleEventPlay final
    : public Zelvin::Networking::API::JsonAPIRequest<BattleMainPlayPost, BattleMainPlayResponse> {
public:
    BattleEventPlay();
    ~BattleEventPlay() override;

    static constexpr std::string_view API_NAME = "battle/eventstory/play";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    // Runs before any callback sees the payload, so callbacks find the rows already stamped with
    // the eventId that was posted.
    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              BattleMainPlayResponse& response) override {
        return Detail::StampEventBattle(response.User, postData().eventId);
    }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::BattleEventPlay)
