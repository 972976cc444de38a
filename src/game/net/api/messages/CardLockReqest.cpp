/*
 * Instantiates the card/lock endpoint and registers userCardId as its post's JSON field.
 */
#include "net/api/messages/CardLockReqest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CardLockReqest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(CardLockPost, userCardId)

}  // namespace API

API::CardLockReqest::CardLockReqest() = default;
API::CardLockReqest::~CardLockReqest() = default;
