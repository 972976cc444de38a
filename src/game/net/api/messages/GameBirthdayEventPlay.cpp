/*
 * Defines the defaulted constructor and destructor of the birthday event play.
 */
#include "net/api/messages/GameBirthdayEventPlay.h"

API::Game::GameBirthdayEventPlay::GameBirthdayEventPlay() = default;
API::Game::GameBirthdayEventPlay::~GameBirthdayEventPlay() = default;
