/*
 * Declares the tutorial step. One answer type covers stages of different kinds by combining the
 * practice game, reward, gacha and battle types that other calls also use, so a change to those
 * types changes this answer too.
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
#include "net/api/messages/Gacha.h"
#include "net/api/messages/Game.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct IntroductionPost {
    int masterId = 0;
    int charaId = 0;
};
ENGINE_JSON_RECORD_DECLARE(IntroductionPost)

class IntroductionResponse : public ResponseBase {
public:
    // Empty when the step brings no game; Reward below works the same way.
    std::vector<::API::Game::Game> Game;
    std::vector<::Logic::Reward> Reward;
    // Gacha and Battle are single objects, so their absence shows as an optional without a value,
    // not as an empty list. Test each before reading it.
    std::optional<::API::Gacha::Gacha> Gacha;
    std::optional<::Logic::Battle> Battle;
};
ENGINE_JSON_RECORD_DERIVED(IntroductionResponse, ResponseBase, Game, Reward, Gacha, Battle)

// "introduction/step": advances the tutorial; the answer carries what the tutorial stages need.
class IntroductionRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<IntroductionPost, IntroductionResponse> {
public:
    IntroductionRequest();
    ~IntroductionRequest() override;

    static constexpr std::string_view API_NAME = "introduction/step";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::IntroductionRequest)
