/*
 * Compiles the event progress endpoint's request templates, its post's JSON code and its
 * constructor and destructor once.
 */
#include "net/api/messages/BattleEventProgress.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::BattleEventProgress)

namespace API {

ENGINE_JSON_RECORD_DEFINE(BattleEventProgressPost, eventId)

}  // namespace API

API::BattleEventProgress::BattleEventProgress() = default;
API::BattleEventProgress::~BattleEventProgress() = default;
