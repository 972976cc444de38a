/*
 * Defines the JSON code of the post that the main and event play requests share, and the main
 * request's constructor and destructor.
 */
#include "net/api/messages/BattleMainPlay.h"

namespace API {

ENGINE_JSON_RECORD_DEFINE(BattleMainPlayPost, masterId, eventId, battlePoint, deckNo, useSpecialEncountItem,
                          escapedAt)

}  // namespace API

API::BattleMainPlay::BattleMainPlay() = default;
API::BattleMainPlay::~BattleMainPlay() = default;
