/*
 * This instantiation also serves BattleMainPlay, which has the same post and answer types.
 */
#include "net/api/messages/BattleEventPlay.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::BattleEventPlay)

API::BattleEventPlay::BattleEventPlay() = default;
API::BattleEventPlay::~BattleEventPlay() = default;
