/*
 * Instantiates the play endpoint, defines the JSON record of its post and the request's defaulted
 * constructor and destructor.
 */
#include "net/api/messages/GamePlay.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Game::GamePlay)

namespace API::Game {

ENGINE_JSON_RECORD_DEFINE(GamePlayPost, turnNumber, userCardId, point, eventId)

}  // namespace API::Game

API::Game::GamePlay::GamePlay() = default;
API::Game::GamePlay::~GamePlay() = default;
