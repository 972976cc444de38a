/*
 * Instantiates the card/train endpoint and registers the card id and points as post fields.
 */
#include "net/api/messages/CardLevelUpRequest.h"

CLIENT_ENDPOINT_INSTANTIATE(::API::CardLevelUpRequest)

namespace API {

ENGINE_JSON_RECORD_DEFINE(CardLevelUpPost, userCardId, point)

}  // namespace API

API::CardLevelUpRequest::CardLevelUpRequest() = default;
API::CardLevelUpRequest::~CardLevelUpRequest() = default;
