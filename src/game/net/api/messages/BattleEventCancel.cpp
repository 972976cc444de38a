/*
 * Compiles the cancel endpoint's request templates, its post's JSON code and its vtable once.
 */
#include "net/api/messages/BattleEventCancel.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::BattleEventCancel)

namespace API {

ENGINE_JSON_RECORD_DEFINE(BattleEventCancelPost, eventId)

}  // namespace API

API::BattleEventCancel::BattleEventCancel() = default;
API::BattleEventCancel::~BattleEventCancel() = default;
