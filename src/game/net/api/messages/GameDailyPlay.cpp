/*
 * Defines the defaulted constructor and destructor of the daily play.
 */
#include "net/api/messages/GameDailyPlay.h"

API::Game::GameDailyPlay::GameDailyPlay() = default;
API::Game::GameDailyPlay::~GameDailyPlay() = default;
