#include "net/api/messages/GamePlay.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::Game::GamePlay)
