/*
 * Compiles the main progress endpoint's request templates and its vtable once.
 */
#include "net/api/messages/BattleMainProgress.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::BattleMainProgress)

API::BattleMainProgress::BattleMainProgress() = default;
API::BattleMainProgress::~BattleMainProgress() = default;
