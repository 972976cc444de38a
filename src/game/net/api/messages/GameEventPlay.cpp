/*
 * Defines the defaulted constructor and destructor of the event play.
 */
#include "net/api/messages/GameEventPlay.h"

API::Game::GameEventPlay::GameEventPlay() = default;
API::Game::GameEventPlay::~GameEventPlay() = default;
