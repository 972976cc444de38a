/*
 * Declares the preparation of a practice game and serves as the base of the daily and birthday
 * variants, which replace only the name. The game it returns is then played turn by turn through
 * GamePlay.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/EventIdHooks.h"
#include "net/api/messages/Game.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Game {

struct GamePreparePost {
    int deckNo = 0;
    int masterId = 0;
    int eventId = 0;
};
ENGINE_JSON_RECORD_DECLARE(GamePreparePost)

class GamePrepareResponse : public ResponseBase {
public:
    // A vector of games, unlike the optional PlayGame in the play answer, so check that it is not
    // empty before taking the first element.
    std::vector<::API::Game::Game> Game;
};
ENGINE_JSON_RECORD_DERIVED(GamePrepareResponse, ResponseBase, Game)

// "quest/main/prepare": rolls the whole practice game of a stage in advance. The answer's event rows carry
// the post's event id.
class GamePrepare : public Zelvin::Networking::API::JsonAPIRequest<GamePreparePost, GamePrepareResponse> {
public:
    GamePrepare();
    ~GamePrepare() override;

    static constexpr std::string_view API_NAME = "quest/main/prepare";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    // The stamp uses the id still held in this request's post, so the post must keep its value
    // until the answer has arrived. The helper's status is returned as it is.
    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders&,
                              GamePrepareResponse& response) override {
        return Detail::StampEventQuestAndBattle(response.User, postData().eventId);
    }
};

}  // namespace API::Game

CLIENT_ENDPOINT_EXTERN(::API::Game::GamePrepare)
