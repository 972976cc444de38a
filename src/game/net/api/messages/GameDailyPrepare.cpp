/*
 * Defines the defaulted constructor and destructor of the daily preparation.
 */
#include "net/api/messages/GameDailyPrepare.h"

API::Game::GameDailyPrepare::GameDailyPrepare() = default;
API::Game::GameDailyPrepare::~GameDailyPrepare() = default;
