/*
 * Declares the request that starts a main rehearsal, and the post and answer records that
 * BattleEventPlay uses as well. A change to either record therefore changes both endpoints.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "model/Battle.h"
#include "model/Reward.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// A new member must also be added to the ENGINE_JSON_RECORD_DEFINE list in the .cpp, or it is not
// sent. BattleEventPlay reads eventId back from this post when its answer arrives.
struct BattleMainPlayPost {
    int masterId = 0;
    int eventId = 0;
    int battlePoint = 0;
    int deckNo = 0;
    bool useSpecialEncountItem = false;
    std::string escapedAt;
};
ENGINE_JSON_RECORD_DECLARE(BattleMainPlayPost)

class BattleMainPlayResponse : public ResponseBase {
public:
    // Optional, so an answer without rewards stays distinct from one with an empty list.
    std::optional<std::vector<::Logic::Reward>> Reward;
    std::optional<::Logic::Battle> Battle;
};
ENGINE_JSON_RECORD_DERIVED(BattleMainPlayResponse, ResponseBase, Reward, Battle)

// "battle/main/play": starts a main rehearsal; the server plays it and answers the result.
class BattleMainPlay final
    : public Zelvin::Networking::API::JsonAPIRequest<BattleMainPlayPost, BattleMainPlayResponse> {
public:
    BattleMainPlay();
    ~BattleMainPlay() override;

    static constexpr std::string_view API_NAME = "battle/main/play";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::BattleMainPlay)
