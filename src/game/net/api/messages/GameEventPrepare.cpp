/*
 * Defines the defaulted constructor and destructor of the event preparation.
 */
#include "net/api/messages/GameEventPrepare.h"

API::Game::GameEventPrepare::GameEventPrepare() = default;
API::Game::GameEventPrepare::~GameEventPrepare() = default;
