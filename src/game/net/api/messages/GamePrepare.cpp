/*
 * Instantiates the prepare endpoint, defines the JSON record of its post and the request's
 * defaulted constructor and destructor.
 */
#include "net/api/messages/GamePrepare.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Game::GamePrepare)

namespace API::Game {

ENGINE_JSON_RECORD_DEFINE(GamePreparePost, deckNo, masterId, eventId)

}  // namespace API::Game

API::Game::GamePrepare::GamePrepare() = default;
API::Game::GamePrepare::~GamePrepare() = default;
