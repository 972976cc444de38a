/*
 * Declares the play of one turn and serves as the base of the daily and birthday variants, which
 * replace only the name. A change to the post, the answer or OnReceived therefore reaches them as
 * well.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "model/Reward.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/EventIdHooks.h"
#include "net/api/messages/Game.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Game {

struct GamePlayPost {
    int turnNumber = 0;
    int userCardId = 0;
    int point = 0;
    // Used twice: it goes out with the post, and OnReceived reads it again when the answer
    // arrives. Left unset, it is 0 in both places.
    int eventId = 0;
};
ENGINE_JSON_RECORD_DECLARE(GamePlayPost)

class GamePlayResponse : public ResponseBase {
public:
    std::vector<::Logic::Reward> Reward;
    std::optional<::API::Game::PlayGame> Game;
};
ENGINE_JSON_RECORD_DERIVED(GamePlayResponse, ResponseBase, Reward, Game)

// "quest/main/play": plays one turn's choice. The answer's event rows carry the post's event id.
class GamePlay : public Zelvin::Networking::API::JsonAPIRequest<GamePlayPost, GamePlayResponse> {
public:
    GamePlay();
    ~GamePlay() override;

    static constexpr std::string_view API_NAME = "quest/main/play";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    // Takes the event id from the request's own post and passes it on with the User part that the
    // answer inherits from ResponseBase. The helper's status is returned unchanged, so its failure
    // becomes this hook's failure.
    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              GamePlayResponse& response) override {
        return Detail::StampEventQuestAndBattle(response.User, postData().eventId);
    }
};

}  // namespace API::Game

CLIENT_ENDPOINT_EXTERN(::API::Game::GamePlay)
