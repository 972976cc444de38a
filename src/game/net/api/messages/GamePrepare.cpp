#include "net/api/messages/GamePrepare.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Game::GamePrepare)
