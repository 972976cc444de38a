/*
 * Defines the defaulted constructor and destructor of the birthday event preparation.
 */
#include "net/api/messages/GameBirthdayEventPrepare.h"

API::Game::GameBirthdayEventPrepare::GameBirthdayEventPrepare() = default;
API::Game::GameBirthdayEventPrepare::~GameBirthdayEventPrepare() = default;
